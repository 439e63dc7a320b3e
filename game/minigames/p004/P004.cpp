// The poster studio's chain of steps.
#include "game/minigames/p004/P004.h"

#include "engine/core/Log.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P004>(GameNumber::PosterStudio);

constexpr const char* kLayout = "game/json/P004_poster01.json";
constexpr const char* kEntranceSound = "P003:itemIn";

template <class Part>
bool findPart(RefPtr<Part>& part, Node* parent, std::initializer_list<std::string_view> path) {
    part = YVGet::child<Part>(parent, path);
    if (!part) logError("%s: no \"%s\"", kLayout, std::string(*std::rbegin(path)).c_str());
    return part != nullptr;
}

}  // namespace

void P004::asyncLoadSceneResource() {
    KVLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004::init() {
    if (!PBase::init() || !initSceneJson(kLayout) || !findParts()) return false;
    addNextBtn(true);
    m_dressLayer = create<DressLayer>(GameUtil::getInstance()->getGamePersonTag());
    addChild(m_dressLayer, 1);
    // The dress-up board covers the studio, which need not be painted under it.
    getLayout()->setVisible(!m_dressLayer);
    return true;
}

/// False when the layout lacks something that the game can't be played without.
bool P004::findParts() {
    Node* layout = getLayout();
    const auto findBar = [this](Bar& bar) {
        return findPart(bar.layer, m_stage, {bar.name}) && findPart(bar.panel, bar.layer, {"pannel"});
    };
    const auto findStudio = [&] {
        return findPart(m_studio, layout, {"01"}) && findPart(m_roleLayer, m_studio, {"rolelayer"}) &&
               findPart(m_scope, m_roleLayer, {"scope"}) && findPart(m_camera, m_studio, {"camera"}) &&
               findPart(m_cameraCase, m_studio, {"camera_case", "case01"});
    };
    const auto findStage = [&] {
        return findPart(m_stage, layout, {"02"}) && findPart(m_posterLayer, m_stage, {"haibao"}) &&
               findPart(m_poster, m_posterLayer, {"posterbg_07"}) && findPart(m_undoButton, m_stage, {"revocation"});
    };
    const auto findScanner = [&] {
        return findPart(m_scannerLayer, m_stage, {"scanisterlayer"}) &&
               findPart(m_scanner, m_scannerLayer, {"scanner"}) &&
               findPart(m_crashPoint, m_scannerLayer, {"crash_point"}) &&
               findPart(m_gripPoint, m_scannerLayer, {"adsorb_ point"});
    };
    if (!findStudio() || !findStage() || !std::ranges::all_of(m_bars, findBar) || !findScanner()) return false;
    m_editFrame = create<UIFrameSprite>(YVGet::kv_sprite("dashed01", m_stage));
    return m_editFrame && findPart(m_wall, layout, {"03"}) && findPart(m_wallPoster, m_wall, {"haibao", "posterbg_07"});
}

void P004::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (!KVUtils::isAdsDisabled()) KVUtils::hideAds();
    if (!m_dressLayer) gameStart();
}

// From step to step

void P004::nextCallback() {
    if (m_dressLayer && m_dressLayer->isVisible()) {
        if (!m_dressLayer->goNextOrBack()) return;
        m_dressLayer->setVisible(false);
        return gameStart();
    }
    disableNextBtn(true, true);
    hideRevation();
    m_chosenIcon = nullptr;
    m_editFrame->hideUIFrame(true, kFrameTime);
    m_editFrame->setTargetSprite(nullptr);

    leaveStep();
    m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
    enterStep();
}

void P004::gameStart() {
    disableNextBtn(true, false);
    if (!KVUtils::isAdsDisabled()) {
        KVUtils::hideAds();
        refreshAdBanner(0);
        Common::showAds(false);
    }
    getLayout()->setVisible(true);
    initPhotograph();
    initPhotoHandle();
    initRotAndScaleUI();
    initScanisterPhoto();
    switchAnimation({"role", kEntranceSound}, {"camera", kEntranceSound}, [this] { stepOne(); });
}

/// What has been placed in a step stays where it is from then on.
void P004::leaveStep() {
    if (m_step == Step::Photos) endPhotos();
    if (m_step == Step::PlacePhoto) {
        Common::sound.stop("P004:aside_diyRole");
        if (m_photo) m_photo->setEnabled(false);
        m_photoPixels = nullptr;
    }
    if (KVSprite* title = getTitle()) title->setEnabled(false);
    if (Bar* bar = getBar(m_step)) setScrollLayerEnable(*bar, false);
}

void P004::enterStep() {
    // The bars keep to the right edge of a narrower screen.
    const auto barIn = [this](const char* name) { return Cue{name, UtilSoundKey::m_bar_in, getDesignOffset()}; };
    const auto barOut = [this](const char* name) { return Cue{name, nullptr, getDesignOffset()}; };
    const auto openBar = [this] { setScrollLayerEnable(*getBar(m_step), true); };

    switch (m_step) {
        case Step::Photos: break;
        case Step::PlacePhoto:
            addCaptureBtn();
            m_studio->setVisible(false);
            m_stage->setVisible(true);
            return switchAnimation({"aniposter", kEntranceSound}, {}, [this] { stepTwo(); });
        case Step::Background: return switchAnimation(barIn("barIn01"), {}, openBar);
        case Step::Title: return switchAnimation(barOut("barOut01"), barIn("barIn02"), openBar);
        case Step::Ornaments: return switchAnimation(barOut("barOut02"), barIn("barIn03"), openBar);
        case Step::Scan:
            return switchAnimation(barOut("barOut03"), {"scanister", kEntranceSound}, [this] { scanisterPhoto(); });
    }
}

void P004::switchAnimation(const Cue& first, const Cue& second, std::function<void()> then) {
    if (second.timeline) then = [this, second, then] { switchAnimation(second, {}, then); };
    if (first.sound) Common::sound.play(first.sound);
    KVActionTimeline* play = playTimeline(first.timeline);
    if (play) play->setPositionFrameOffset(first.offset);
    onLastFrame(play, std::move(then));
}

KVActionTimeline* P004::playTimeline(const char* name) {
    return getLayout()->playAnimationFramesOnly(name);
}

void P004::playEffect(const char* file, const Node* at) {
    if (at) YVParticle::add_WPos(file, m_stage, kEffectZ, at->getWorldBoundingBox().center());
}

// The stars

int P004::getLevel() const {
    constexpr int kManyPhotos = 3;
    const auto efforts = {
        m_dressLayer && m_dressLayer->getChangedDress(),
        m_camera->getUserTag() >= kManyPhotos,
        m_poster->getSpriteFileName() != m_poster->getUserString(),
        getTitle() != nullptr,
        !m_ornaments.empty(),
    };
    const auto points = std::ranges::count(efforts, true);
    return points > 3 ? 3 : points >= 2 ? 2 : 1;
}

}  // namespace hollimo
