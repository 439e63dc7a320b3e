/*
 * Runs the town page: it builds the houses and the managers, zooms into a touched house and back
 * out, and passes messages between houses and managers. `m_touchOn` and `m_roomTouchEnable` hold
 * touches back while a house zooms, and a room marked big keeps the other houses shut until the
 * way back is done. Opening goes from `onRoomTouchAble` through the zoom to the house's own
 * messages. Closing starts as a request to the house, and the page zooms out only when the house
 * sends `ZoomOut`.
 */
#include "game/home/page/P032.h"

#include <algorithm>

#include "BuildSettings.h"
#include "engine/actions/Actions.h"
#include "framework/dialogs/ZVToolbar.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/media/KVSkeletonDataCache.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/DebugSwitches.h"
#include "game/data/config/CommonTemplate.h"
#include "game/home/house/Room.h"
#include "game/home/page/MainAnimationManager.h"
#include "game/home/page/MainSendGiftManager.h"
#include "game/home/page/MainTeachManager.h"
#include "game/home/page/MainUiManager.h"
#include "game/home/page/P032Sound.h"
#include "game/shell/dialogs/TestGameMenu.h"
#include "game/shell/dress/DressLayer.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVVisible.h"
#include "game/shell/pages/PLoader.h"
#include "game/shell/role/RoleSound.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P032>(GameNumber::Houses);

constexpr char kLayout[] = "game/json/P032_main.json";
constexpr char kTownLayer[] = "townLayer";
constexpr int kForParentsTag = 1;
constexpr int kToolbarZ = 10;

}  // namespace

P032::P032() = default;
P032::~P032() = default;

P032* P032::createSceneNode(void* data) {
    return createPage<P032>(data);
}

void P032::asyncLoadSceneResource() {
    KVLayerJsonPreload::getInstance()->asyncPreload(kLayout);
    for (int performer = GameUtil::kHouseMin; performer <= GameUtil::kHouseMax; ++performer) {
        const std::string base = format("game/skeleton/p032/role/role%02d", performer);
        KVSkeletonDataCache::getInstance()->addSkeletonDataAsync(base + ".json", base + ".atlas");
    }
}

// Building

bool P032::init() {
    if (!PBase::init()) return false;
    KVUtils::randomize();
    if (!initSceneJson(kLayout)) return false;

    // The rooms come before the managers, as `MainTeachManager::init` gives up its hint when there
    // is no house to point at.
    initRoom();
    initManager();
    initToolbar();
    YVVisible::node("HealthNotice", getLayout(), false);
    addChild(ZVToolbar::createBackKey([this] { onBackKey(); }));
    if (std::exchange(s_firstInit, false)) globalInit();
    return true;
}

void P032::initRoom() {
    m_scaleLayer = YVGet::kv_layer("scaleLayer", getLayout());
    if (!m_scaleLayer) return;

    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        Room* room = create<Room>(house, this);
        // A house that can't be created leaves no gap in `m_rooms`, so positions there need not
        // match house numbers; `getRoomWithIndex` compares the numbers instead.
        if (!room) continue;
        m_rooms.emplace_back(room);
        room->noClickMoveEffect();
        room->setTouchSwallowsTouches(false);
        room->setMoveAble(true);
        room->setOnTouchAble(std::bind_front(&P032::onRoomTouchAble, this));
        room->setInsSelector(std::bind_front(&P032::doEventSelector, this));
    }
}

template <class Manager>
Manager* P032::addManager() {
    Manager* manager = create<Manager>(this);
    // The manager is a child so that it gets calls such as `onExit`. It is hidden itself; the
    // buttons and the hint hang in the layout instead.
    manager->setVisible(false);
    addChild(manager);
    return manager;
}

void P032::initManager() {
    m_uiManager = addManager<MainUiManager>();
    m_uiManager->setLayerVisible(false);
    m_sendGiftManager = addManager<MainSendGiftManager>();
    m_teachManager = addManager<MainTeachManager>();
    m_animationManager = addManager<MainAnimationManager>();
}

void P032::initToolbar() {
    m_toolbar = create<ZVToolbar>([this](Node* button, KVTouchEvent*) { onToolbarClick(button); });
    const Vec2 corner{getVisibleRect().maxX() - kButtonMargin, getVisibleRect().maxY() - kButtonMargin};
    if (KVButton* button = m_toolbar->addButton("button/forParents.png", corner.x, corner.y, kForParentsTag))
        button->setAnchorPoint({1, 1});
    addChild(m_toolbar, kToolbarZ);
}

void P032::globalInit() {
    DressLayer::globalInit();
}

// The town

void P032::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    // With a hint running, neither the gift nor the page's touch starts here; the touch comes on
    // once the first house has opened.
    if (!m_teachManager->beginTeach()) beginGame();
    P032Sound::getInstance()->setOpen(true);
    RoleSound::setMainControl(0);
    sendMessageToRoom(MainUtilEvent::OpenSound);
}

void P032::beginGame() {
    if (!m_sendGiftManager->sendGift()) m_touchOn = true;
}

void P032::onToolbarClick(Node* button) {
    if (!m_toolbar->isVisible() || button->getTag() != kForParentsTag) return;
    Common::sound.play(UtilSoundKey::m_button);
    if (DEBUG_APP) {
        TestGameMenu::show();
    } else {
        KVUtils::showForParentDialog(CommonTemplate::valueOf("Google:THIS_APP_ID"), settings::kParentsUrl);
    }
}

void P032::onBackKey() {
    // The back key leaves the app only from the town. While a house is still zooming it counts as
    // open but `m_roomTouchEnable` is off, so the key does nothing.
    if (!hasRoomWithStatus(RoomScaleStatus::Big)) {
        KVUtils::callaction_void(PlatformAction::Exit);
    } else if (m_roomTouchEnable) {
        sendMessageToRoom(MainUtilEvent::Back);
    }
}

void P032::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    if (!hasRoomWithStatus(RoomScaleStatus::Big)) m_toolbar->setVisible(false);
    sendMessageToRoom(MainUtilEvent::SnapshotBefore);
}

void P032::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    if (!hasRoomWithStatus(RoomScaleStatus::Big)) m_toolbar->setVisible(true);
    sendMessageToRoom(MainUtilEvent::SnapshotAfter);
}

void P032::onExit() {
    P032Sound::getInstance()->setOpen(false);
    PBase::onExit();
}

// Into a house

bool P032::onRoomTouchAble(Node* house, KVTouchEvent* event) {
    auto* room = dynamic_cast<Room*>(house);
    // A null event comes from the hint in `MainTeachManager`, which opens the house while
    // `m_touchOn` is still off. The other conditions hold for it as well.
    if ((event && !m_touchOn) || !m_roomTouchEnable || hasRoomWithStatus(RoomScaleStatus::Big) || !room) return false;

    P032Sound::getInstance()->play(UtilSoundKey::m_common001);
    if (!m_teachManager->getIsTeach()) m_teachManager->setIsTeach(true);
    m_touchOn = m_roomTouchEnable = false;
    hidePopMenu(false);
    m_toolbar->setVisible(false);

    // Marked first, so that from here on `hasRoomWithStatus` turns away other houses. The anchor
    // has to be set before the zoom starts, as the layer grows around it.
    room->setRoomScaleStatus(true);
    setScaleLayerAnchor(room);
    roomScaleBig(room);
    return false;
}

/// The one point that stays where it is while the house grows to the size of the whole layer.
void P032::setScaleLayerAnchor(Room* room) {
    // Solving for the point that takes the house's edges to 0 and to the layer's width gives low /
    // (width - house width). In a layer 1000 wide with a house from 300 to 500 that is 300 / 800 =
    // 0.375, the point 375. Zoomed by 5, the left edge lands on 375 - 5 * 75 = 0 and the right one
    // on 375 + 5 * 125 = 1000. The house must be smaller than the layer both ways, or the divisor
    // is no longer positive.
    const Size size = m_scaleLayer->getContentSize();
    const Vec2 low = room->getLBPos(true);
    const Vec2 high = room->getRTPos(true);
    KVUtils::setNodeAnchorPoint(m_scaleLayer,
                                {low.x / (size.width + low.x - high.x), low.y / (size.height + low.y - high.y)});
}

void P032::roomScaleBig(Room* room) {
    const float seconds = getP032Util()->zoomDuration;
    for (Room* each : m_rooms) each->onScaleBigBegin(seconds);

    const Rect inWorld = room->getSelfRectInWorld();
    // The house is measured in the layer's own units. A house of 200 by 100 in a layer of 1000 by
    // 600 needs 5 across and 6 up, so the two factors may differ.
    const Vec2 roomSize = m_scaleLayer->convertToNodeSpace({inWorld.maxX(), inWorld.maxY()}) -
                          m_scaleLayer->convertToNodeSpace(inWorld.origin);
    const Size size = m_scaleLayer->getContentSize();
    TimedAction* zoom = scaleTo(seconds, size.width / roomSize.x, size.height / roomSize.y);
    m_scaleLayer->runAction(sequence(eased(Ease::SineOut, zoom), call([this] { roomScaleBigFinish(); })));

    KVUtils::hideAds();
    m_animationManager->enterRoomOpenBackGroundMusic();
}

void P032::roomScaleBigFinish() {
    // The house covers all of it, and painting it would cost a whole screen.
    YVVisible::node(kTownLayer, getLayout(), false);
    m_touchOn = m_roomTouchEnable = true;
    for (Room* room : m_rooms) room->onScaleBigEnd();
}

// What the open house tells

MainUtilBackEvent P032::doEventSelector(Node* /*sender*/, MainUtilEvent event) {
    switch (event) {
        case MainUtilEvent::RoomPrepared: doBigRoomPrepReady(); break;
        case MainUtilEvent::StarArrived: doAddOneLevelNumber(); break;
        // The one message whose answer can be `Wait`: the house has to stay while the ring still
        // counts.
        case MainUtilEvent::RoomCleared: return doRoomClearFinish();
        case MainUtilEvent::ZoomOut: doRoomPrepScaleSmallReady(); break;
        case MainUtilEvent::CloseSound: doOnEnterRoomGameCloseSound(); break;
        default: break;
    }
    return MainUtilBackEvent::GoOn;
}

void P032::doBigRoomPrepReady() {
    m_uiManager->showRoomUI();
}

void P032::doAddOneLevelNumber() {
    m_uiManager->addNumberCounts(1);
}

MainUtilBackEvent P032::doRoomClearFinish() {
    return m_uiManager->lvIncreaseFinish() ? MainUtilBackEvent::GoOn : MainUtilBackEvent::Wait;
}

void P032::doRoomPrepScaleSmallReady() {
    m_uiManager->prepRoomScaleSmall();
    roomScaleSmall();
}

void P032::doOnEnterRoomGameCloseSound() {
    // The buttons go as for `ZoomOut`, but the house stays big, since the page itself is being
    // left.
    m_uiManager->prepRoomScaleSmall();
    sendMessageToRoom(MainUtilEvent::CloseSound);
}

void P032::sendMessageToRoom(MainUtilEvent event) {
    for (Room* room : m_rooms) room->doEventSelector(this, event);
}

// And out again

void P032::roomScaleSmall() {
    // Hidden since the opening ended, the town has to be back before the shrinking house uncovers
    // it.
    YVVisible::node(kTownLayer, getLayout(), true);
    m_roomTouchEnable = false;
    const float seconds = getP032Util()->zoomDuration;
    for (Room* room : m_rooms) room->onScaleSmallBegin(seconds);

    // Keeps an unfinished zoom from working against this one. The anchor is still the one from the
    // opening, so the house shrinks back to its own place.
    m_scaleLayer->stopAllActions();
    m_scaleLayer->runAction(sequence(eased(Ease::SineOut, scaleTo(seconds, 1)), call([this] { roomScaleFinish(); })));
}

void P032::roomScaleFinish() {
    // Two passes: each house is marked small before the first `onScaleSmallEnd`, so none of them
    // finds a house still open there.
    for (Room* room : m_rooms) room->setRoomScaleStatus(false);
    for (Room* room : m_rooms) room->onScaleSmallEnd();
    m_touchOn = m_roomTouchEnable = true;
    if (!KVUtils::isAdsDisabled()) Common::showAds();
    showPopMenu();
    m_toolbar->setVisible(true);
}

// Lookups

Room* P032::getRoomWithStatus(RoomScaleStatus status) const {
    // Compares `isBigRoom` with whether a big one is wanted; for `Small` this gives the first
    // closed house.
    const auto found = std::ranges::find(m_rooms, status == RoomScaleStatus::Big, &Room::isBigRoom);
    return found != m_rooms.end() ? found->get() : nullptr;
}

int P032::getRoomIndexWithStatus(RoomScaleStatus status) const {
    const Room* room = getRoomWithStatus(status);
    return room ? room->getIndex() : 0;
}

Room* P032::getRoomWithIndex(int house) const {
    const auto found = std::ranges::find(m_rooms, house, &Room::getIndex);
    return found != m_rooms.end() ? found->get() : nullptr;
}

Room* P032::getTeachRoom() const {
    return m_rooms.empty() ? nullptr : m_rooms.front().get();
}

bool P032::getRoomScale(int house, float& scaleX, float& scaleY) const {
    const Room* room = getRoomWithIndex(house);
    // For an unknown house both factors are 1, so they can be used even when the result is false.
    scaleX = room ? room->getScaleX() : 1;
    scaleY = room ? room->getScaleY() : 1;
    return room != nullptr;
}

MainUiManager* P032::doUIManager() const {
    return m_uiManager;
}

MainAnimationManager* P032::doAnimationManager() const {
    return m_animationManager;
}

KVButton* P032::getForParentsButton() const {
    return m_toolbar ? m_toolbar->getButtonByTag(kForParentsTag) : nullptr;
}

}  // namespace hollimo
