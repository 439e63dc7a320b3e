// The hair salon's set-up, and what its steps share. The steps follow in the order of P001.h.
#include "game/minigames/p001/P001.h"

#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ZVModalDialog.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p001/DashedFrame.h"
#include "game/minigames/p001/FoamBlend.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/pages/PLoader.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P001>(GameNumber::HairSalon);

constexpr const char* kLayout = "game/json/p001_makeup.json";
constexpr const char* kDressLayout = "game/json/P021_dress.json";

/// The page can't be played without these, and the steps take them for granted.
constexpr const char* kVitalParts[] = {
    "01/role_layer/role",
    "01/role_layer/crash",
    "01/bar_layer_shampoo/shampoo_pannel",
    "01/hands",
    "01/water",
    "01/blower",
    "01/hairui_layer/hairui_bg/hairstyle_girllayer",
    "01/hairui_layer/hairui_bg/hairstyle_boylayer",
    "01/hairui_layer/hairui_bg/revocation",
    "02/bg",
    "02/role_layer/role",
    "02/quantity/quantitytxt",
    "02/quantity/quantity_1",
    "02/time01/time01_1",
    "02/framelayer01/frame/time02/time02_1",
    "02/framelayer01/camera",
    "02/framelayer01/bubble",
    "02/framelayer02/frame/time02/time02_1",
    "02/framelayer02/camera",
    "02/framelayer02/bubble",
    "02/slide/frame",
    "02/slide/left",
    "02/slide/right",
    "02/show/photo",
};

}  // namespace

P001::P001() = default;
P001::~P001() = default;

void P001::asyncLoadSceneResource() {
    // Both layouts are read ahead, although init builds the page from the first one alone.
    for (const char* layout : {kLayout, kDressLayout}) KVLayerJsonPreload::getInstance()->asyncPreload(layout);
}

bool P001::init() {
    // The order matters, as each check stops the ones after it: the parts can be looked up only
    // once the layout has been loaded.
    if (!PBase::init() || !initSceneJson(kLayout) || !YVGet::hasParts(getLayout(), kVitalParts) || !hasBottles()) {
        return false;
    }
    addNextBtn(false);
    // nextCallback calls through this pointer, so giving it another method changes what the next
    // button does.
    m_nextStep = &P001::nextCallback1;

    // The performer comes first, because the stains are textures on its slots.
    createPerformer();
    createWaterStains();
    for (const char* path : {"01/water/water_plist", "01/blower/blower_plist", "01/hood/emit_plist"}) {
        // These emitters are not among the vital parts, so a layout without one of them is
        // accepted and the missing one is passed over.
        if (auto* emitter = part<ParticleSystem>(path)) emitter->stopSystem();
    }
    m_hands = part<KVSkeletonAnimation>("01/hands");
    // Used without a check because the vital parts vouch for them: the hands are listed
    // themselves, the other two as parents of listed parts.
    for (const char* path : {"01/hands", "02", "02/show"}) part(path)->setVisible(false);

    m_white = create<WhiteFlash>();
    addChild(m_white, 1);
    createTipFinger();
    return true;
}

void P001::createPerformer() {
    constexpr float kMixTime = 0.3F;
    m_role = create<Role>(GameUtil::getInstance()->getGamePersonTag(), false);
    m_role->setHair(0, true);
    m_role->setDreeBathrobe();
    m_role->setSlotOpacity(kShadowSlot, 0);
    // A change between these two animations blends over 0.3 seconds instead of jumping.
    m_role->setAnimationMix({"aniIdle", "aniHappy01"}, kMixTime);
    putPerformerOn(part("01/role_layer"));
}

/// In the place of the layer's placeholder.
void P001::putPerformerOn(Node* layer) {
    // A layer can receive the performer only once, since its placeholder is removed below and is
    // needed for the position, scale and depth.
    Node* placeholder = layer->getChildByName("role");
    // A node can have just one parent, so the performer has to leave the earlier layer before it
    // joins this one.
    m_role->removeFromParent(false);
    m_role->setPosition(placeholder->getPosition());
    m_role->setScale(placeholder->getScale());
    m_role->playAnimation("aniIdle", true);
    layer->addChild(m_role, placeholder->getLocalZOrder());
    // Comes last, after everything that is read from the placeholder, as removing it may free it.
    placeholder->removeFromParent();
    m_roleLayer = layer;
}

void P001::createWaterStains() {
    const int performer = m_role->getPerformer();
    // Odd numbers get a second stain slot: performer 3 uses fashi/3.png and fahoushi/3.png,
    // performer 4 just fashi/4.png.
    const bool hasHairBehind = performer % 2 == 1;
    m_stainSlots = {"fashi"};
    if (hasHairBehind) m_stainSlots.emplace_back("fahoushi");
    for (const std::string& slot : m_stainSlots) {
        m_role->setSlotTexture(slot, format("game/P001_makeup/waterStains/%s/%d.png", slot.c_str(), performer));
    }
    // Stains and foam both start out invisible, with the stain textures already in place, so that
    // later steps need to change only the opacity.
    setWaterStainsOpacity(0);
    m_role->setSlotOpacity(kFoamSlot, 0);
}

void P001::setWaterStainsOpacity(int opacity) {
    // The slots change together, so that the stains match in front and behind. The value must lie
    // between 0 and 255, because the cast wraps: 256 would turn into 0.
    for (const std::string& slot : m_stainSlots) m_role->setSlotOpacity(slot, static_cast<uint8_t>(opacity));
}

void P001::startGame() {
    PBase::startGame();
    beginShampoo();
}

void P001::nextCallback() {
    // A press while m_canNext is off is dropped and not kept for later.
    if (m_canNext) (this->*m_nextStep)();
}

Node* P001::findPart(std::string_view path) const {
    return YVGet::atPath(getLayout(), path);
}

KVActionTimeline* P001::playAtEdge(const char* timeline, const char* node, bool framesOnly) {
    KVActionTimeline* play =
        framesOnly ? getLayout()->playAnimationFramesOnly(timeline) : getLayout()->playAnimationOnly(timeline);
    // Shifts the position frames of the one named node by the design offset. When no timeline was
    // played nothing is shifted and the caller gets null.
    if (play) play->setPositionFrameOffset(node, getDesignOffset());
    return play;
}

void P001::hideNextButton() {
    // A finger that is still on the button would skip the new step when it lifts.
    getNextButton()->cancelThisTouch();
    disableNextBtn(true, true);
}

void P001::celebrateStep() {
    KVUtils::playParticle("particles/correct01.plist", m_role);
    Common::sound.play("common:change");
}

}  // namespace hollimo
