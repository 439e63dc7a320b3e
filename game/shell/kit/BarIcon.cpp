/*
 * Lets an icon leave a clipping scroll bar by way of a copy. takeOut pauses the bar and stores the
 * copy as the icon's user reference, where getCopy and removeCopy find it. Putting an icon back
 * takes two calls: removeCopy shows the icon, and release enables it and resumes the bar.
 */
#include "game/shell/kit/BarIcon.h"

#include "engine/actions/Actions.h"
#include "framework/nodes/KVScrollLayer.h"

namespace hollimo {

void BarIcon::windToEnd(KVScrollLayer* bar) {
    constexpr float kSpaceAfterIcons = 100;
    bar->setScrollFirstLastSpace(0, kSpaceAfterIcons);
    bar->setPosition(bar->getLastPagePosition());
}

void BarIcon::rollToStart(KVScrollLayer* bar) {
    bar->runAction(eased(Ease::SineOut, moveTo(0.5F, bar->getFirstPagePosition())), KVScrollLayer::kScrollActionTag);
}

bool BarIcon::isWithinReach(KVScrollLayer* bar, const KVTouchEvent& event) {
    return !bar->isScrollPaused() && bar->containsTouchLocation(event.touch);
}

bool BarIcon::isPulledOut(const KVTouchEvent& event) {
    constexpr float kAlong = 20, kCross = 50, kMinimum = 10;
    return event.isDragOutLeft(kAlong, kCross, kMinimum);
}

void BarIcon::slideUnderFinger(KVBase* icon, std::string_view grip, const KVTouchEvent& event) {
    Node* node = icon->nodeInstance();
    const Node* item = node->getParent();
    if (const Node* marker = item->getChildByName(grip)) {
        // The marker is the icon's sibling and stays put when the icon moves. With the finger at x
        // = 300 and the marker at 340, the icon moves by -40.
        node->runAction(moveBy(kResponseTime, event.touch.location - item->convertToWorldSpace(marker->getPosition())));
    }
}

KVBase* BarIcon::takeOut(KVBase* icon, KVScrollLayer* bar, Node* copyParent, int z) {
    bar->pauseScroll();
    icon->setIsClick(false);
    KVBase* copy = icon->cloneToNode(copyParent, z, false, true);
    // On null the bar is already paused and the icon is still visible; release sets the bar going
    // again.
    if (!copy) return nullptr;
    copy->followNode(icon->nodeInstance(), {}, true, true);
    icon->setUserRef(copy->nodeInstance());
    icon->nodeInstance()->setVisible(false);
    return copy;
}

KVBase* BarIcon::getCopy(KVBase* icon) {
    return dynamic_cast<KVBase*>(icon->getUserRef());
}

void BarIcon::removeCopy(KVBase* icon) {
    if (KVBase* copy = getCopy(icon)) copy->nodeInstance()->removeFromParent();
    icon->setUserRef(nullptr);
    icon->nodeInstance()->setVisible(true);
}

void BarIcon::release(KVBase* icon, KVScrollLayer* bar) {
    icon->setEnabled(true);
    bar->resumeScroll();
    bar->updateScrollPosition();
}

}  // namespace hollimo
