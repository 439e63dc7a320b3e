// The magic show's set-up, and what its steps share. The steps follow in the order of P005.h.
#include "game/minigames/p005/P005.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/media/KVCanvas.h"
#include "framework/nodes/KVButton.h"
#include "framework/nodes/KVScrollLayer.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p005/ControlBoneSkeletonAnimation.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/pages/PLoader.h"
#include "game/shell/role/RoleUtil.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P005>(GameNumber::MagicShow);

constexpr const char* kStageLayout = "game/json/P005_movie.json";
constexpr const char* kTowerLayout = "game/json/P005_movie2.json";
constexpr int kFlowerCount = 3;

/// The page can't be played without these, and the steps take them for granted.
constexpr const char* kVitalStageParts[] = {"roleLayer/role", "pointLayer", "typeLayer", "barLayer"};
constexpr const char* kVitalTowerParts[] = {
    "bgLayer/pos_tower",
    "towerLayer/tower",
    "flowerLayer/f_01/collision",
    "flowerLayer/f_02/collision",
    "flowerLayer/f_03/collision",
    "cover",
    "lightLayer",
    "roleLayer/role",
    "windowsLayer/bar",
    "roofLayer/bar",
};

}  // namespace

// Both are defined here, where the types that the header only declares in advance are complete,
// because the smart pointers among the members may need them whole.
P005::P005() = default;
P005::~P005() = default;

void P005::asyncLoadSceneResource() {
    for (const char* layout : {kStageLayout, kTowerLayout}) KVLayerJsonPreload::getInstance()->asyncPreload(layout);
}

bool P005::init() {
    constexpr Vec2 kClearOfTheBar{-165, 0};
    if (!PBase::init()) return false;
    addNextBtn(false);
    getNextButton()->setPosition(getNextButton()->getSavedPosition() + kClearOfTheBar);
    // A tag below kHouseMin is raised to it. This has to precede createStage(), where the
    // skeleton's file and skin are chosen by this number.
    m_performerNumber = std::max(GameUtil::getInstance()->getGamePersonTag(), GameUtil::kHouseMin);
    if (!createStage() || !createTowerScene()) return false;

    // It lies above the tower scene, which is at 0, so that a flash hides the change of scenes
    // beneath it.
    m_white = create<WhiteFlash>();
    addChild(m_white, 1);
    return true;
}

bool P005::createStage() {
    // The parts are checked once, up front, so that castInRole() and the later steps can use them
    // without a test.
    if (!initSceneJson(kStageLayout) || !YVGet::hasParts(getLayout(), kVitalStageParts)) return false;
    // The show begins at the tower; switchToStage() brings this layout into view.
    getLayout()->setVisible(false);
    m_performer = KVSkeletonAnimation::createWithFile(getSkeletonFile());
    castInRole(m_performer, getLayout());
    m_performer->playAnimation("aniIdle_land", true);
    // Without a figure there is no net, and the flight would never end.
    return m_performer->findSlot("ouch") != nullptr;
}

bool P005::createTowerScene() {
    m_towerScene = KVLayerJson::create(kTowerLayout);
    if (!m_towerScene || !YVGet::hasParts(m_towerScene, kVitalTowerParts)) return false;
    addChild(m_towerScene, 0);
    m_tower = m_towerScene->getSubSkeleton("tower");
    for (const char* name : {"bgLayer", "flowerLayer"}) m_towerScene->getSubNode(name)->setVisible(false);
    if (ParticleSystem* blink = m_towerScene->getSubParticle("tower_blink")) blink->stopSystem();
    prepareFlowers();
    prepareLamps();
    // prepareFlowers() passes over a flower that has no skeleton, so the count is what reveals
    // that one is missing.
    return m_tower && m_flowers.size() == kFlowerCount && createDarkCover();
}

void P005::prepareFlowers() {
    for (int number = 1; number <= kFlowerCount; ++number) {
        KVSkeletonAnimation* flower = m_towerScene->getSubSkeleton(format("f_%02d", number));
        if (!flower) continue;
        flower->setTag(0);
        m_flowers.emplace_back(flower);
        if (Node* circle = flower->getChildByName("tips")) {
            // The circle swells to 1.3 times its size in half a second and shrinks back in the
            // next. Without the reverse, each round would start from the larger size and the
            // circle would grow on and on. It pulses from the start, though unseen at opacity 0.
            TimedAction* swell = eased(Ease::SineOut, scaleBy(0.5F, 1.3F));
            circle->setOpacity(0);
            circle->runAction(repeatForever(sequence(swell, swell->reverse())));
        }
    }
}

bool P005::createDarkCover() {
    // Rounding up keeps the cover from falling short at the edge: a width of 1137 gives 569
    // pixels, which are drawn 1138 wide.
    m_darkCover = create<RenderTexture>(
        Size{std::ceil(getWinSize().width / kCoverCoarseness), std::ceil(getWinSize().height / kCoverCoarseness)});
    if (!m_darkCover) return false;
    // Anchored at its corner, the picture grows from the scene's origin when it is scaled, and so
    // fills the screen.
    m_darkCover->getSprite()->setAnchorPoint({0, 0});
    m_darkCover->getSprite()->setScale(kCoverCoarseness);
    m_darkCover->setVisible(false);
    m_towerScene->replaceSubNode("cover", m_darkCover, false);
    return true;
}

/// A toy beside the task: the floor lamp switches all the studio's lamps.
void P005::prepareLamps() {
    KVBase* lamp = m_towerScene->setSubNodeOnClick(
        "light_01", [this](Node*, KVTouchEvent*) { switchLamps(); }, KVClickEffect::None);
    // If the lamp has a part named "collision", touches count only within that part's box;
    // otherwise the touch area is left as it was.
    if (const Node* body = lamp ? lamp->nodeInstance()->getChildByName("collision") : nullptr) {
        lamp->setCustomizeTouchRect(body->getBoundingBox());
    }
}

void P005::switchLamps() {
    static constexpr std::pair<const char*, int> kLampPictures[] = {{"light_01", 1}, {"light_02", 2}, {"light_03", 2}};
    m_lampsLit = !m_lampsLit;
    Common::sound.play(m_lampsLit ? "P004:009" : "P004:008");
    for (const auto& [name, picture] : kLampPictures) {
        // The second and the third lamp share one picture: when lit, "light_03" loads
        // light_02s.png, and when dark, light_02.png.
        const std::string file = format("game/P005_movie/bg_inHouse/light_%02d%s.png", picture, m_lampsLit ? "s" : "");
        if (KVSprite* lamp = m_towerScene->getSubSprite(name)) lamp->loadSpriteTexture(file, false);
    }
}

std::string P005::getSkeletonFile() const {
    return RoleUtil::getRacerSkeletonName(m_performerNumber);
}

std::string P005::getSkeletonSkin() const {
    return RoleUtil::getRacerSkin(m_performerNumber);
}

const char* P005::getArmBoneName() const {
    return RoleUtil::isMan(m_performerNumber) ? "boy01-sb" : "g1-sb1";
}

/// Dresses the skeleton as the performer and puts it in the place of the layout's "role".
void P005::castInRole(KVSkeletonAnimation* performer, KVLayerJson* layout) const {
    // The placeholder's position and scale have to be read before replaceSubNode() puts the
    // performer in its stead.
    const Node* placeholder = layout->getSubNode("role");
    performer->setPosition(placeholder->getPosition());
    performer->setScaleXY(placeholder->getScaleXY());
    performer->setSkin(getSkeletonSkin());
    layout->replaceSubNode("role", performer, false);
}

void P005::startGame() {
    PBase::startGame();
    raiseTower();
}

void P005::nextCallback() {
    // A press counts only when the step takes input and no item is still on its way. Clearing
    // m_ready at once makes a second press do nothing while the scene changes.
    if (!m_ready || m_itemsFlying > 0) return;
    m_ready = false;
    disableNextBtn(true, true);
    // The button is used twice: after the windows it leads to the roof, and after the roof to the
    // stage, once the "roofOut" timeline has been dealt with.
    if (m_decoration == Decoration::Windows) {
        beginRoof();
    } else {
        playAtEdge("roofOut", [this] { switchToStage(); });
    }
}

}  // namespace hollimo
