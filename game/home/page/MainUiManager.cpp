/*
 * Runs the back and level buttons over an open house and counts arriving stars into the ring on
 * the level button. `showRoomUI` loads the open house's level into `m_info`, which the counting
 * works from until `lvIncreaseFinish` or the next `showRoomUI` clears it. Stars wait in `pending`,
 * then go to the stored total and to `target` together, and `shown` follows at a steady pace.
 * Clicks don't act on a house directly: they go out as messages through the page.
 */
#include "game/home/page/MainUiManager.h"

#include <algorithm>

#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVButton.h"
#include "game/data/DebugSwitches.h"
#include "game/data/Umeng.h"
#include "game/data/progress/RoleLevelData.h"
#include "game/home/page/P032.h"
#include "game/shell/kit/PressEffect.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

constexpr char kCountingTimer[] = "updateLvIncrease";
// At 2, a star takes half a second on the ring.
constexpr float kStarsPerSecond = DEBUG_ADD_STAR ? 50 : 2;
constexpr int kHeartsZ = 10;
constexpr int kLevelUpZ = 100;

bool isAtTopLevel(int house) {
    return RoleLevelData::getCurrentLvEach(RoleLevelData::getInstance()->getOneHouseLv(house)) == 0;
}

}  // namespace

MainUiManager::MainUiManager() = default;
MainUiManager::~MainUiManager() = default;

// The buttons

bool MainUiManager::init(P032* page) {
    if (!MainManager::init(page)) return false;
    m_uiLayer = getJson()->getSubLayer("houseUI");
    m_backButton = YVGet::kv_sprite("backButton", m_uiLayer);
    m_levelLayer = YVGet::kv_layer("levelButton", m_uiLayer);
    m_levelLabel = YVGet::label("num", m_levelLayer);
    m_headSprite = YVGet::kv_sprite("role", m_levelLayer);

    initButtons();
    initBar();
    setLabelWords();
    schedule("refreshUIPos", [this](float) { refreshUIPos(); });
    setButtonEnable(false);
    return true;
}

void MainUiManager::initButtons() {
    const auto connect = [this](KVBase* button, auto onTouchAble, auto onWillMoveTo, auto onTouchEnd) {
        if (!button) return;
        button->noClickMoveEffect();
        button->setTouchSwallowsTouches(true);
        button->setOnTouchAble(onTouchAble);
        button->setOnWillMoveTo(onWillMoveTo);
        button->setOnTouchEnded(std::bind_front(onTouchEnd, this));
    };
    connect(m_backButton, onBtnBackTouchAble, onBtnBackWillMoveTo, &MainUiManager::onBtnBackTouchEnd);
    connect(m_levelLayer, onLayerLvTouchAble, onLayerLvWillMoveTo, &MainUiManager::onLayerLvTouchEnd);
}

void MainUiManager::initBar() {
    KVSprite* picture = YVGet::kv_sprite("01", m_levelLayer);
    if (!picture) return;
    // The picture only lends its image, place and z-order to the timer, which draws the ring in
    // its stead.
    picture->setVisible(false);
    m_bar = create<ProgressTimer>(picture, ProgressTimer::Type::Radial);
    m_bar->setPosition(picture->getPosition());
    m_levelLayer->addChild(m_bar, picture->getLocalZOrder());
}

void MainUiManager::refreshUIPos() {
    const P032& page = *doIns();
    const KVLayer* topButtons = page.getTopButtonLayer();
    // How far the top buttons are from their saved place. If that was at y 700 and they are now at
    // 640, the push is 60, and subtracting it moves these buttons down by 60 too.
    const Vec2 pushedByBanner = topButtons->getSavedPosition() - topButtons->getPosition();
    const Rect& screen = page.getVisibleRect();
    const Vec2 topLeft = YVNode::world_to_node(m_uiLayer, {screen.minX(), screen.maxY()}, true) - pushedByBanner;
    constexpr float kMargin = P032::kButtonMargin;

    if (m_backButton) {
        const Size size = m_backButton->getContentSize();
        m_backButton->setPosition(topLeft + Vec2{kMargin + size.width / 2, -kMargin - size.height / 2});
    }
    if (m_bar) {
        const Size size = m_bar->getContentSize();
        m_levelLayer->setPosition(topLeft + Vec2{screen.size.width - kMargin - size.width / 2, -size.height / 1.5F});
    }
    if (KVButton* forParents = page.getForParentsButton())
        forParents->setPositionY(screen.maxY() - kMargin - pushedByBanner.y);
}

void MainUiManager::showRoomUI() {
    // The order matters: clearing drops stars left from the last house, and the picture is chosen
    // by the house number that `autoSetLvHouseInfo` fills in. The message goes last, when the
    // buttons are ready.
    clearLvInfo();
    autoSetLvHouseInfo();
    autoSetHeadSprite();
    hideLvUpParticle();
    setLayerVisible(true);
    setButtonEnable(true);
    doIns()->sendMessageToRoom(MainUtilEvent::UiShown);
}

void MainUiManager::autoSetHeadSprite() {
    if (m_headSprite && m_info.house != 0)
        m_headSprite->loadSpriteTexture(format("game/P032_main/level/%03d.png", m_info.house), false);
}

bool MainUiManager::onBtnBackTouchAble(Node* button, KVTouchEvent* /*event*/) {
    pressButton(button);
    return true;
}

void MainUiManager::onBtnBackTouchEnd(Node* button, KVTouchEvent* event) {
    // Turning the buttons off before the message keeps a second click from sending it again. The
    // release below comes in any case, to undo the press from `onBtnBackTouchAble`.
    if (event->isClick() && doIns()->isRoomTouchEnable() && doIns()->hasRoomWithStatus(RoomScaleStatus::Big)) {
        setButtonEnable(false);
        doIns()->disableRoomTouch();
        doIns()->sendMessageToRoom(MainUtilEvent::Back);
    }
    releaseButton(button);
}

void MainUiManager::onLayerLvTouchEnd(Node* button, KVTouchEvent* event) {
    if (event->isClick() && doIns()->hasRoomWithStatus(RoomScaleStatus::Big)) {
        setButtonEnable(false);
        doIns()->sendMessageToRoom(MainUtilEvent::Dress);
    }
    releaseButton(button);
}

void MainUiManager::prepRoomScaleSmall() {
    setLayerVisible(false);
    setButtonEnable(false);
    hideLvUpParticle();
}

void MainUiManager::setLayerVisible(bool visible) {
    if (m_uiLayer) m_uiLayer->setVisible(visible);
}

void MainUiManager::setButtonEnable(bool enabled) {
    if (m_uiLayer) m_uiLayer->setEnabled(enabled, true);
}

bool MainUiManager::uiContainsPropTouchPoint(Vec2 worldPoint) const {
    constexpr float kReach = 40;
    // The item counts as a square of 80 by 80 around the point: at (100, 100) it spans 60 to 140
    // both ways.
    const Rect item(worldPoint.x - kReach, worldPoint.y - kReach, 2 * kReach, 2 * kReach);
    const auto covers = [&item](const Node* button) {
        KVLayer* area = YVGet::kv_layer("unTouch", button);
        return area && area->getSelfRectInWorld().intersects(item);
    };
    return covers(m_levelLayer) || covers(m_backButton);
}

// The level

void MainUiManager::autoSetLvHouseInfo() {
    m_info.house = doIns()->getRoomIndexWithStatus(RoomScaleStatus::Big);
    if (m_info.house == 0) return;

    float progress = 0;
    // Fills in `level`, `progress`, `target` and `need` by reference. `pending` is left alone, so
    // waiting stars carry over to the next level.
    const bool top =
        RoleLevelData::getInstance()->getOneHouseLv(m_info.house, m_info.level, progress, m_info.target, m_info.need);
    // The ring starts at the stored total instead of counting up to it.
    m_info.shown = static_cast<float>(m_info.target);
    setBarPer(progress);
    setLabelWords();
    if (top) {
        unschedule(kCountingTimer);
    } else if (!isScheduled(kCountingTimer)) {
        schedule(kCountingTimer, [this](float seconds) { updateLvIncrease(seconds); });
    }
}

void MainUiManager::setBarPer(float fraction) {
    if (m_bar) m_bar->setPercentage(fraction * 100);
}

void MainUiManager::setLabelWords() {
    if (m_levelLabel) m_levelLabel->setString(std::to_string(m_info.level));
}

bool MainUiManager::canCount() const {
    return m_info.house != 0 && !isAtTopLevel(m_info.house);
}

void MainUiManager::addNumberCounts(int stars) {
    if (!canCount()) return;
    // Only noted here; `updateLvIncrease` stores them. At the top level `canCount` has already
    // turned them away.
    m_info.pending += stars;
    addParticleToHead("particles/heart_boom.plist", kHeartsZ);
}

// Each step first moves the ring and goes on only once it has caught up. With `need` 10, `target`
// 9 and 3 stars pending, one star is stored and `target` becomes 10. Half a second later the ring
// is full, `lvUp` celebrates, the next level is loaded, and the other 2 stars are taken in that
// same step if the level has room for them.
void MainUiManager::updateLvIncrease(float seconds) {
    if (m_info.house == 0) return;

    const auto target = static_cast<float>(m_info.target);
    if (m_info.shown < target) {
        m_info.shown = std::min(target, m_info.shown + kStarsPerSecond * seconds);
        setBarPer(m_info.shown / static_cast<float>(m_info.need));
    }
    if (m_info.shown < target) return;

    if (m_info.target == m_info.need) {
        lvUp();
        autoSetLvHouseInfo();
    }
    // What doesn't fit into this level waits for the next.
    if (const int stars = std::min(m_info.pending, m_info.need - m_info.target); stars > 0) {
        // The total is stored before the ring gets there, so a star counts even if the ring is cut
        // short.
        RoleLevelData::getInstance()->addOneHouseNumber(m_info.house, stars);
        m_info.pending -= stars;
        m_info.target += stars;
    }
}

void MainUiManager::lvUp() {
    hideLvUpParticle();
    m_levelUpParticle = addParticleToHead("particles/levelup.plist", kLevelUpZ);
    sendMaxLevelForUmeng();
}

void MainUiManager::hideLvUpParticle() {
    if (m_levelUpParticle) m_levelUpParticle->removeFromParent();
    m_levelUpParticle = nullptr;
}

void MainUiManager::sendMaxLevelForUmeng() const {
    bool allAtTop = true;
    // By now the store already holds the new level, so the report carries the level just reached.
    // The flag stays true only if no house is below its top.
    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        const bool top = isAtTopLevel(house);
        if (top && house == GameUtil::kHouseMin) Umeng::sendDefaultLevelAll();
        if (house == m_info.house) Umeng::sendLevelUp(house, RoleLevelData::getInstance()->getOneHouseLv(house));
        allAtTop = allAtTop && top;
    }
    if (allAtTop) Umeng::sendLevelAll();
}

Node* MainUiManager::addParticleToHead(const char* file, int z) {
    return YVParticle::add(file, m_headSprite, z, YVNode::size_to_vec2(m_headSprite, 0.5F, 0.5F));
}

// The house keeps asking until this is true. Clearing then sets `house` to 0, which makes
// `canCount` refuse later stars. A `need` of 0 answers true at once, whatever is pending.
bool MainUiManager::lvIncreaseFinish() {
    // By the level on show: the performer is at the top level already while the ring counts the very last star.
    if (m_info.need > 0 && (m_info.pending > 0 || m_info.shown < static_cast<float>(m_info.target))) return false;
    unschedule(kCountingTimer);
    clearLvInfo();
    return true;
}

KVLayer* MainUiManager::getUILayer() const {
    return m_uiLayer;
}

KVLayer* MainUiManager::getLvLayer() const {
    return m_levelLayer;
}

KVSprite* MainUiManager::getUIHeadSprite() const {
    return m_headSprite;
}

}  // namespace hollimo
