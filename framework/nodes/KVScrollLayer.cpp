// The scroll layer's range and its dragging. Items are in KVScrollLayerItems.cpp, pages in KVScrollLayerPages.cpp.
#include "framework/nodes/KVScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

KVScrollLayer::KVScrollLayer() {
    setMoveAble(true);
    setRelativeMove(false);
    setMoveEffect(false);
    setVerticalMove(false);
}

void KVScrollLayer::onEnter() {
    KVLayer::onEnter();
    loadFirstPageOnce(true, false);
}

// Helpers like this one let the scrolling code work on a single axis, x for a horizontal strip and
// y for a vertical one, while the other coordinate stays as it is.
Vec2 KVScrollLayer::withAlong(Vec2 point, float value) const {
    return isHScrollbox() ? Vec2{value, point.y} : Vec2{point.x, value};
}

Size KVScrollLayer::sizeWithAlong(Size size, float length) const {
    return isHScrollbox() ? Size{length, size.height} : Size{size.width, length};
}

// A vertical strip starts at its top, and y grows upwards, so its near edge is the maximum.
float KVScrollLayer::nearEdge(const Rect& rect) const {
    return isHScrollbox() ? rect.minX() : rect.maxY();
}

float KVScrollLayer::farEdge(const Rect& rect) const {
    return isHScrollbox() ? rect.maxX() : rect.minY();
}

// The range

float KVScrollLayer::getMinPosition() const {
    // Scrolling on moves a horizontal strip left and a vertical one up. With 1000 of content in a
    // window of 400, a first page at 0 and no spaces, the horizontal range is -600 to 0 and the
    // vertical one 0 to 600. Content shorter than the window adds nothing to the range.
    if (!isHScrollbox()) return m_firstPagePosition.y - m_firstSpace;
    return m_firstPagePosition.x - std::max(m_contentLength - m_scrollRect.size.width, 0.F) - m_lastSpace;
}

float KVScrollLayer::getMaxPosition() const {
    if (isHScrollbox()) return m_firstPagePosition.x + m_firstSpace;
    return m_firstPagePosition.y + std::max(m_contentLength - m_scrollRect.size.height, 0.F) + m_lastSpace;
}

Vec2 KVScrollLayer::getLastPagePosition() const {
    return positionAt(endPosition());
}

void KVScrollLayer::setScrollRect(const Rect& rect) {
    m_scrollRect = m_scrollTouchRect = rect;
    setClipArea(rect, isClipAreaEnabled());
    setCustomizeTouchRect(rect, true);
    // Comes last, as the range depends on the new rectangle.
    updateScrollPosition();
}

void KVScrollLayer::resetScrollRectWithBoundingBox() {
    // Set before setScrollRect, which settles the strip in a range that starts from this position.
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

void KVScrollLayer::setScrollFirstLastSpace(float first, float last) {
    m_firstSpace = first;
    m_lastSpace = last;
    updateScrollPosition();
}

void KVScrollLayer::refreshScrollContent() {
    m_contentLength = getLengthOfItems(getItemCount());
    if (!m_scrollPaused) updateScrollPosition();
}

void KVScrollLayer::setLimitScroll(bool on, float endExtra, float startExtra) {
    constexpr float kAnywhere = 10000;
    m_limitScroll = on;
    const float from = getMinPosition() - startExtra;
    // For a range of -600 to 0, a startExtra of 10 and an endExtra of 20, from is -610 and the
    // length 630. The range is read at this moment, so the limit doesn't follow later changes of
    // the content by itself.
    const float length = getMaxPosition() + endExtra - from;
    const Rect limit =
        isHScrollbox() ? Rect{from, -kAnywhere, length, 2 * kAnywhere} : Rect{-kAnywhere, from, 2 * kAnywhere, length};
    setMoveAbleRect(on ? limit : Rect{});
}

// The background

void KVScrollLayer::setBackground(KVBase* background, float x, float y) {
    constexpr int kBehindTheItems = -1000;
    // Holds the node through the removal, in case the same background is set again and its parent
    // had the last reference.
    const RefPtr<Node> node = background ? background->nodeInstance() : nullptr;
    if (m_background) m_background->removeFromParent();
    m_background = node.get();
    if (!node) return;
    node->setPosition({x, y});
    addChild(node, kBehindTheItems);
}

void KVScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) scheduleUpdate();
}

void KVScrollLayer::update(float /*seconds*/) {
    if (!hasProtectedNode() || !getParent()) return;
    // The window's centre is fixed in the parent, so working it out in the layer's own space on
    // each update cancels the scrolling for the tagged children.
    const Vec2 middle = convertToNodeSpace(getParent()->convertToWorldSpace(m_scrollRect.center()));
    for (Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == kBackgroundTag) child->setPosition(middle);
    }
}

// Dragging

void KVScrollLayer::pauseScroll() {
    m_scrollPaused = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false);
}

void KVScrollLayer::resumeScroll() {
    constexpr float kResumeDelay = 0.1F;
    // The layer may be gone when the delay is over, hence the weak pointer. Until then it stays
    // paused.
    KVUtils::delayExecute(kResumeDelay, [layer = WeakPtr<KVScrollLayer>(this)](float) {
        if (!layer) return;
        layer->m_scrollPaused = false;
        layer->setHorizontalMove(layer->isHScrollbox());
        layer->setVerticalMove(!layer->isHScrollbox());
        layer->setEnabled(true);
    });
}

bool KVScrollLayer::containsTouchLocation(const Touch& touch) {
    if (!hasCustomizeTouchRect()) return KVLayer::containsTouchLocation(touch);
    // The layer itself moves as it scrolls, so the rectangle is tested in the parent's space,
    // where the window stands still.
    return getCustomizeTouchRect().contains(isCustomizeTouchRectInNodeSpace() ? locationInParent(touch)
                                                                              : touch.location);
}

Rect KVScrollLayer::getTouchRectInWorld() {
    if (!hasCustomizeTouchRect() || !isCustomizeTouchRectInNodeSpace() || !getParent()) {
        return KVLayer::getTouchRectInWorld();
    }
    return transformRect(getParent()->getNodeToWorldTransform(), getCustomizeTouchRect());
}

bool KVScrollLayer::doEventTouchAble(Node* node, KVTouchEvent* event) {
    // Touching a gliding strip halts it on the spot. Its stop event isn't sent then, because that
    // is the last part of the halted action.
    stopActionByTag(kScrollActionTag);
    m_lastTouchPoint = locationInParent(event->touch);
    return KVLayer::doEventTouchAble(node, event);
}

bool KVScrollLayer::doEventWillMoveTo(Node* node, KVTouchEvent* event) {
    // This far past an end, the strip follows the finger at half its speed.
    constexpr float kRubberBand = 50;
    if (!m_limitScroll) {
        const Vec2 finger = locationInParent(event->touch);
        // The exchange runs on each step within the range too, so that the first step past an end
        // isn't measured from the touch-down.
        const float step = along(finger - std::exchange(m_lastTouchPoint, finger));
        const float position = along(getPosition());
        const float overshoot = std::max(getMinPosition() - position, position - getMaxPosition());
        if (overshoot > 0) {
            // At 50 past the end, a finger step of 10 moves the strip by 5; at 150 past it, by
            // 2.5.
            event->position = withAlong(event->position, position + step * kRubberBand / (overshoot + kRubberBand));
        }
    }
    return KVLayer::doEventWillMoveTo(node, event);
}

void KVScrollLayer::doEventMoveEnded(Node* node, KVTouchEvent* event) {
    KVLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !m_scrollPaused) updateScrollPosition(along(event->worldOffset), event->elapsed);
}

void KVScrollLayer::updateScrollPosition(float delta, int64_t elapsed) {
    constexpr int64_t kSlowestFling = 299;
    constexpr float kShortestFling = 30;
    if (!m_pageScrollAni) return;
    if (m_pageMode) return turnPageAfterDrag(delta);

    // The lower bound of 1 also keeps fling from dividing by zero.
    const bool isFling = elapsed >= 1 && elapsed <= kSlowestFling && std::abs(delta) > kShortestFling;
    const float destination = isFling ? fling(delta, elapsed) : settle();
    // The page is chosen by where the strip will come to rest, so loading can begin while it is
    // still on its way.
    if (m_lazy) lazyLoadPage(getPageFromPosition(destination), true);
}

void KVScrollLayer::turnPageAfterDrag(float delta) {
    constexpr float kPageTurn = 100;
    const float forwards = -delta * stripDirection();
    if (forwards > kPageTurn) {
        showNextPage();
    } else if (forwards < -kPageTurn) {
        showPrevPage();
    } else {
        showCurrPage(true);
    }
}

float KVScrollLayer::fling(float delta, int64_t elapsed) {
    // The strip goes on for as many lengths of the swipe as fit into this time, whole ones only.
    constexpr int64_t kCoastTime = 200;
    constexpr float kOvershoot = 50;
    // An 80 ms swipe of -60 goes on for 2 lengths, so from -550 it aims at -670. If the range ends
    // at -600 and isn't a hard limit, the strip runs to -650 and comes back to -600. A swipe of
    // more than 200 ms gets no extra length.
    const int64_t lengths = kCoastTime / elapsed;
    const float target = along(getPosition()) + static_cast<float>(lengths) * delta;
    const float destination = nearestInRange(target);

    TimedAction* glide = eased(Ease::SineOut, moveTo(0.3F, positionAt(destination)));
    if (destination != target && !m_limitScroll) {
        const float turningPoint = destination + std::copysign(kOvershoot, target - destination);
        glide = sequence(eased(Ease::SineIn, moveTo(0.1F, positionAt(turningPoint))), glide);
    }
    runScrollAction(glide);
    return destination;
}

float KVScrollLayer::settle() {
    const float position = along(getPosition());
    const float destination = nearestInRange(position);
    // Already within the range, so nothing moves and the stop is reported at once.
    if (destination == position) {
        doEventScrollStoped(this);
    } else {
        runScrollAction(eased(Ease::SineOut, moveTo(0.2F, positionAt(destination))));
    }
    return destination;
}

/// Not `std::clamp`: negative spaces round a short strip put the minimum above the maximum.
float KVScrollLayer::nearestInRange(float position) const {
    return position < getMinPosition() ? getMinPosition() : std::min(position, getMaxPosition());
}

void KVScrollLayer::runScrollAction(TimedAction* movement) {
    // A new movement replaces the old one, whose stop event is dropped with it.
    stopActionByTag(kScrollActionTag);
    runAction(sequence(movement, call([this] { doEventScrollStoped(this); })), kScrollActionTag);
}

void KVScrollLayer::doEventScrollStoped(Node* /*node*/) {
    notify(m_onScrollStoped, this);
}

}  // namespace hollimo
