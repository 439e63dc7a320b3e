// A visit to a house: from the zoom to the moment when the child may play, and from the wish to leave to the next page.
#include <utility>

#include "game/data/DebugSwitches.h"
#include "game/data/progress/DataManager.h"
#include "game/home/bar/DScrollDragManager.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/Room.h"
#include "game/home/house/RoomBgTextureManager.h"
#include "game/home/house/RoomGiftManager.h"
#include "game/home/house/RoomPropManager.h"
#include "game/home/house/RoomScrollManager.h"
#include "game/home/page/MainAnimationManager.h"
#include "game/home/page/P032.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/role/RoleSound.h"

namespace hollimo {
namespace {

constexpr char kLeaveTimer[] = "updateLeaveRoom";

}  // namespace

// Opening

void Room::onScaleBigBegin(float seconds) {
    m_giftManager->onScaleBigBegin(seconds);
}

void Room::onScaleBigEnd() {
    if (!isBigRoom()) return;
    // MainSendGiftManager reads this number later to know which house a gift goes to.
    getGameUtil()->setGamePersonTag(m_index);
    prepRoom();
    RoleSound::setMainControl(m_index);
}

void Room::prepRoom() {
    m_phase = Phase::Opening;
    // Both marks, for the bar and for the stars, have to be cleared before either part starts, or
    // the last visit's marks could finish this one too soon.
    resetPrepStatus();
    m_scrollManager->newBar();
    m_propManager->loadProp();
    if (m_giftManager->isUsefulGift()) return openGiftBox();
    // Without a gift no stars will drop, so their part counts as finished at once and the bar
    // alone is waited for.
    prepStarFinish();
    m_scrollManager->prepRoll();
}

void Room::openGiftBox() {
    // When the box opens, onGiftBoxComplete goes on from here; when it can't, its contents are
    // handled at once.
    if (!m_giftManager->open()) unpackGift();
}

void Room::onGiftBoxComplete(int track) {
    if (m_giftManager->getSkeletonAnimationName(track) == RoomGiftManager::kOpenAnimation) unpackGift();
}

void Room::unpackGift() {
    if (m_giftManager->isGiftHasNewPropOrPaper()) return openGiftWithNewItem();
    m_scrollManager->prepRoll();
}

void Room::openGiftWithNewItem() {
    m_giftManager->openFinish();
    // An item that can't be shown is handed over unseen, along with the stars.
    if (!m_scrollManager->addNewGiftItem(m_giftManager->getGiftWPos())) m_scrollManager->prepRoll();
}

void Room::prepareGiftItemReadyCall() {
    showGiftStar();
    setTextureVisible(false);
}

void Room::prepareScrollReadyCall(DScrollLayer* row) {
    // A row that has been replaced in the meantime may still report; it mustn't move the new bar.
    if (row != m_scrollLayer) return;
    // The bar leaves its home before the snapshot is hidden, or it would be seen there for a
    // moment before sliding in.
    m_scrollManager->moveOutSideScreen();
    setTextureVisible(false);
    if (m_giftManager->isUsefulGift()) {
        showGiftStar();
        m_giftManager->openFinish();
        DataManager::openOneHouseGift(m_index);
    } else {
        prepStarFinish();
    }
    m_scrollManager->moveInScreen();
}

void Room::showGiftStar() {
    m_giftManager->showGiftStar();
}

void Room::scrollMoveInScreenFinishCall() {
    prepScrollFinish();
    // The bar and the stars may finish in either order; whichever comes second completes the
    // opening.
    if (isPrepStarFinish()) prepareRoomFinish();
}

void Room::starDropFinishCall() {
    prepStarFinish();
    if (isPrepScrollFinish()) prepareRoomFinish();
}

void Room::prepareRoomFinish() {
    m_phase = Phase::Open;
    sendMessageToIns(MainUtilEvent::RoomPrepared);
    // The phase must be Open by now, since prepareLeaveRoom would otherwise just note the wish
    // again or drop it.
    if (std::exchange(m_leavesOnceOpen, false)) prepareLeaveRoom();
}

void Room::doUILayerShowFinish() {
    if (!m_scrollLayer) return;
    m_scrollLayer->doDragManager()->setPropMoveInSelector([this](PropInterface* prop) { doInScrollPropDragEnd(prop); });
    m_scrollLayer->registerScrollTouch();
    m_propManager->registerAllTouch();
    m_giftManager->registerTouch();
}

// Leaving

bool Room::isLevelRoomStatus() const {
    return m_phase == Phase::Leaving || !m_page->isRoomTouchEnable();
}

void Room::prepareLeaveRoom() {
    // The back key can come while the gift is still opening, whose stars would then never be counted.
    if (m_phase == Phase::Opening) m_leavesOnceOpen = true;
    if (m_phase != Phase::Open) return;

    m_phase = Phase::Leaving;
    m_page->setTouchOn(false);
    // Without this reset the exit of the last visit would still read Done, and the bar would count
    // as gone before it moved.
    m_scrollManager->prepMoveOutScreen();
    m_giftManager->autoGetStar();
    schedule(kLeaveTimer, [this](float) { updateLeaveRoom(); });
}

void Room::updateLeaveRoom() {
    // Both are called before either answer is tested, so the bar can leave while the stars are
    // still flying instead of after them.
    const bool starsGone = m_giftManager->leaveRoomFinish();
    const bool barGone = m_scrollManager->autoMoveOutScreen();
    resetPrepStatus();
    if (!starsGone || !barGone || !m_propManager->isAllPropInBeginPos()) return;
    // On Wait the timer keeps running, so the message is sent again in the next frame.
    if (sendMessageToIns(MainUtilEvent::RoomCleared) == MainUtilBackEvent::Wait) return;

    unschedule(kLeaveTimer);
    tidyAway();
    if (m_chooseGameIndex != 0) return gotoChosenPage();
    sendMessageToIns(MainUtilEvent::ZoomOut);
    m_page->doAnimationManager()->stopSoundBox();
}

void Room::tidyAway() {
    m_phase = Phase::Closed;
    // The snapshot has to be taken while the props are still in the house, so before the managers
    // are cleared.
    m_bgTextureManager->saveTexture();
    m_bgTextureManager->setTextureVisible(true);
    m_giftManager->clearAll();
    m_propManager->clearAll();
    m_scrollManager->clearAll();
    RoleSound::releaseMainControl();
}

void Room::gotoChosenPage() {
    const auto page = static_cast<GameNumber>(m_chooseGameIndex);
    sendMessageToIns(MainUtilEvent::CloseSound);
    // No car comes after dressing up.
    if (page == GameNumber::Dress) getGameUtil()->setLastGameIndex(0);

    if (DEBUG_DIRECT_GET_GIFT && page != GameNumber::Dress) return m_page->gameFinish(page, 1, 0);
    Loading::gotoScene(page);
}

}  // namespace hollimo
