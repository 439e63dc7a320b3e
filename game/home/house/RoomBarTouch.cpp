// The bar's items under a finger: a game is tapped to play it, a wallpaper or a prop is tapped or pulled into the
// house.
#include "engine/actions/Actions.h"
#include "game/data/progress/DataUtil.h"
#include "game/home/bar/DScrollDragManager.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/Room.h"
#include "game/home/house/RoomBgTextureManager.h"
#include "game/home/house/RoomPropManager.h"
#include "game/home/page/P032Sound.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr float kPressedItemScale = 0.95F;
/// From the use of an item until it is gone and the row scrolls again.
constexpr float kUseTime = 0.1F;

void scaleItem(Node* item, float scale) {
    constexpr int kScaleTag = 1;
    // A quick tap releases the item while it is still shrinking. The shared tag lets the new
    // scaling replace the old one instead of competing with it.
    item->stopActionByTag(kScaleTag);
    item->runAction(scaleTo(GameUtil::kPressDuration, scale), kScaleTag);
}

void discard(DScrollItem* item) {
    item->setEnabled(false, true);
    item->setVisible(false);
    item->runActionDelayRemoveSelf(kUseTime);
}

}  // namespace

bool Room::onScorllItemTouchAble(Node* item, KVTouchEvent* /*event*/) {
    // takeControlTouch() stands last because it claims the touch; a closed house or a paused row
    // must refuse before that.
    if (!m_scrollLayer || m_scrollLayer->isScrollPause() || !takeControlTouch(item)) return false;
    scaleItem(item, kPressedItemScale);
    return true;
}

bool Room::onScrollItemWillMoveTo(Node* node, KVTouchEvent* event) {
    constexpr float kUpwards = 30, kSideways = 50, kLeastPull = 10;
    auto* item = dynamic_cast<DScrollItem*>(node);
    if (!item || !m_scrollLayer) return false;

    DScrollDragManager* dragging = m_scrollLayer->doDragManager();
    // A drag has two stages. While the row scrolls, an upward pull may take the item out, and
    // liftItem() then pauses the row; from the next move on, the pause leads to the branch that
    // carries the item. Every path returns false, as carryItem() does the moving itself.
    if (!m_scrollLayer->isScrollPause()) {
        if (event->isDragOutUp(kUpwards, kSideways, kLeastPull) && dragging->dragItemOut(item)) liftItem(item, event);
    } else if (dragging->getDragItemPtr() == item) {
        carryItem(item, event);
    }
    return false;
}

void Room::liftItem(DScrollItem* item, KVTouchEvent* event) {
    m_scrollLayer->pauseScroll();
    event->setIsClick(false);
    item->setZoder(false);
    // Keeps the grip: with the finger at (300, 200) and the item at (280, 150) the distance is
    // (20, 50), and carryItem() preserves it so that the item doesn't jump to the finger.
    item->setDragDis(event->touch.location - item->getPositionWorld());
    P032Sound::getInstance()->play(UtilSoundKey::m_tap);
}

void Room::carryItem(DScrollItem* item, const KVTouchEvent* event) {
    if (isOverHouseUi(event)) return item->endThisTouch(event->touch);
    dragInside(item, event, item->getDragDis(), Floor::Open);
}

void Room::onScrollItemTouchEnd(Node* node, KVTouchEvent* event) {
    if (!m_scrollLayer) return;
    // The row is released before the node's type is checked, so that it doesn't stay under control
    // whatever was touched.
    m_scrollLayer->endScrollTouch(event->touch);
    m_scrollLayer->setControlTouch(false);
    auto* item = dynamic_cast<DScrollItem*>(node);
    if (!item) return;

    item->clearDragDis();
    scaleItem(item, 1);
    // An item that has been taken out is finished in any phase, whereas a tap counts only in an
    // open house.
    if (m_scrollLayer->doDragManager()->getDragItemPtr() == item) {
        doScrollItemDragEnd(item);
    } else if (event->isClick() && m_phase == Phase::Open) {
        P032Sound::getInstance()->play(UtilSoundKey::m_common009);
        doScrollItemClicked(item);
    }
}

// Tapped

void Room::doScrollItemClicked(DScrollItem* item) {
    // For a game the row stays paused, as the house is being left. For a paper or a prop
    // delayResumeScroll() ends the pause.
    m_scrollLayer->pauseScroll();
    item->playGiftSkeletonJumpAnimaiton();
    if (item->canDrag()) {
        P032Sound::getInstance()->play(UtilSoundKey::m_click);
        doPaperAndPropClickedEnd(item);
    } else {
        P032Sound::getInstance()->play(UtilSoundKey::m_common001);
        doGameItemClicked(item);
    }
}

void Room::doGameItemClicked(DScrollItem* item) {
    setChooseGameIndex(item->getItemIndex());
    getGameUtil()->setLastGameIndex(item->getItemIndex());
    prepareLeaveRoom();
}

void Room::doPaperAndPropClickedEnd(DScrollItem* item) {
    constexpr float kRefusalTime = 0.05F;
    // A refused item stays in the row, so the pause set by doScrollItemClicked() has to be lifted
    // here.
    if (!m_scrollLayer->doDragManager()->dragItemOut(item)) return delayResumeScroll(kRefusalTime);
    const Vec2 middle = YVNode::world_to_node(item, convertToWorldSpace(getContentSize().center()), false);
    // On arrival a tapped item ends like a dragged one, as if it had been let go in the middle of
    // the house.
    InteractiveAnimation::moveWithEndFunc(item, ZVAniTypeMove::Quick, middle,
                                          [this, item] { doScrollItemDragEnd(item); });
}

// Let go

void Room::doScrollItemDragEnd(DScrollItem* item) {
    // When the drag manager answers true, the item isn't used: progress and snapshot stay as they
    // are.
    if (!m_scrollLayer || m_scrollLayer->doDragManager()->dragItemEnd()) return;
    // The house is about to change, so the saved picture would no longer match it.
    m_bgTextureManager->discardSavedTexture();
    if (item->isTypePaper()) {
        doPaperItemDragEnd(item);
    } else {
        doPropItemDragEnd(item);
    }
    delayResumeScroll(kUseTime);
}

void Room::doPaperItemDragEnd(DScrollItem* item) {
    // The number of the paper that was replaced goes to the drag manager. If it is a valid one,
    // the item isn't discarded.
    const int takenDown = getPaperData()->changePaper(m_index, item->getItemIndex());
    m_bgTextureManager->loadPaper();
    m_scrollLayer->doDragManager()->deleteDragItem(takenDown);
    if (!DataUtil::isUsefulPaperNumber(takenDown)) discard(item);
}

void Room::doPropItemDragEnd(DScrollItem* item) {
    // The prop appears where the item was let go, hence the way through world coordinates into the
    // prop layer. A prop replaces nothing, so 0 is passed on and the item is discarded in any
    // case.
    m_propManager->addNewProp(item->getItemIndex(), m_propLayer->convertToNodeSpace(item->getPositionWorld()));
    m_scrollLayer->doDragManager()->deleteDragItem(0);
    discard(item);
}

void Room::delayResumeScroll(float seconds) {
    // A new wait replaces the pending one: 0.1 s begun at 0 and 0.05 s begun at 0.06 resume the
    // row at 0.11, not at 0.1.
    m_scrollHolder->stopAllActions();
    m_scrollHolder->runAction(after(seconds, [this] {
        // Checked again, because the house may have been closed during the wait.
        if (m_scrollLayer) m_scrollLayer->resumeScroll();
    }));
}

}  // namespace hollimo
