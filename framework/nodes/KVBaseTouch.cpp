// What a framework node makes of the fingers that it is given: clicks, drags and pinches.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"
#include "framework/nodes/KVBase.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

// Touch-down

bool KVBase::touchBegan(const Touch& touch) {
    // globalMovingTouchId is shared between nodes, so this tells whether a different finger
    // already holds one; nodes with m_touchOneNodeOnce set refuse the touch then.
    const bool otherFingerHoldsANode = globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    if (!acceptsTouches() || (m_touchOneNodeOnce && otherFingerHoldsANode)) return false;
    if (m_gesture.touching || !containsTouchLocation(touch)) return false;

    // The gesture has to be set up before the event is built, since newTouchEvent measures from
    // its start points. The handler may end or cancel the touch, so the finger is checked again
    // after it.
    beginGesture(touch);
    KVTouchEvent event = newTouchEvent(touch);
    const bool accepted = doEventTouchAble(&m_node, &event);
    if (!accepted || !isFollowingFinger()) {
        releaseFinger();
        return accepted;
    }
    if (showsPress()) setEffect(true);
    return true;
}

// Starts from a blank gesture, which also clears endedEarly and so disarms a lift still waiting
// from endThisTouch.
void KVBase::beginGesture(const Touch& touch) {
    globalMovingTouchId = touch.id;
    m_gesture = {};
    m_gesture.touching = m_gesture.isClick = true;
    m_gesture.touchId = touch.id;
    m_gesture.latest = touch;
    m_gesture.startTime = KVUtils::millisecond();
    m_gesture.startNodePosition = m_node.getPosition();
    m_gesture.startInParent = m_gesture.previousInParent = locationInParent(touch);
    m_gesture.startInWorld = m_gesture.directionStart = touch.location;
}

bool KVBase::holdsOtherFinger(const Touch& touch) const {
    return m_gesture.touching && m_gesture.touchId != touch.id;
}

Vec2 KVBase::locationInParent(const Touch& touch) const {
    const Node* parent = m_node.getParent();
    return parent ? parent->convertToNodeSpace(touch.location) : touch.location;
}

// Besides building the event, this widens largestWorldOffset. A finger that goes 40 to the right
// and comes back to 10 has a worldOffset of 10 and a largest of 40. Without a parent, the last
// known point in it is used.
KVTouchEvent KVBase::newTouchEvent(const Touch& touch) {
    const Vec2 position = m_node.getParent() ? locationInParent(touch) : m_gesture.previousInParent;
    const Vec2 worldOffset = touch.location - m_gesture.startInWorld;
    Vec2& largest = m_gesture.largestWorldOffset;
    largest = {std::max(largest.x, std::abs(worldOffset.x)), std::max(largest.y, std::abs(worldOffset.y))};
    return {.position = position,
            .offset = position - m_gesture.startInParent,
            .worldOffset = worldOffset,
            .largestWorldOffset = largest,
            .worldStep = touch.location - m_gesture.latest.location,
            .worldDirectionOffset = touch.location - m_gesture.directionStart,
            .elapsed = KVUtils::millisecond() - m_gesture.startTime,
            .touch = touch,
            .owner = this};
}

// Moving

void KVBase::touchMoved(const Touch& touch) {
    const Vec2 pointInParent = locationInParent(touch);
    if (isFollowingFinger() && !m_gesture.pinching) {
        updateIsClick(touch.location);
        const bool refused = m_moveAble && !drag(touch);
        if (!refused && !m_moveAble && !m_gesture.isClick && showsPress()) setEffect(m_selected);
    }
    // Stored after drag, which needs the old values for its step. latest is kept up during a pinch
    // too, because touchesMoved takes the first finger's place from it.
    m_gesture.previousInParent = pointInParent;
    m_gesture.latest = touch;
}

// Each axis is tested by itself: an offset of (14, 14) is still a click, (15, 0) is not. Once
// lost, the click doesn't come back in this gesture.
void KVBase::updateIsClick(Vec2 location) {
    constexpr float kClickSlop = 15;
    const Vec2 offset = location - m_gesture.startInWorld;
    const bool strayed = std::abs(offset.x) >= kClickSlop || std::abs(offset.y) >= kClickSlop;
    if (strayed || hasHadSecondFinger()) m_gesture.isClick = false;
}

/// False when the step was refused.
bool KVBase::drag(const Touch& touch) {
    KVTouchEvent event = newTouchEvent(touch);
    trackDirection(event.worldStep);
    if (m_horizontalMove || m_verticalMove) {
        event.position = dragTarget(locationInParent(touch));
        // The handler may rewrite event.position, and the node goes where it says. It may also
        // switch off moving or end the touch, hence the checks after it.
        if (!doEventWillMoveTo(&m_node, &event) || !m_moveAble || !isFollowingFinger()) return false;
        m_node.setPosition(event.position);
    }
    doEventMoving(&m_node, &event);
    return true;
}

// A step of 20 or less keeps the heading: going right, -12 changes nothing and -25 turns left. A
// turn is measured from the finger's previous location. Headings outlive the gesture, so its first
// move sets them without counting as a turn.
void KVBase::trackDirection(Vec2 step) {
    constexpr float kDeadBand = 20;
    const bool right = std::abs(step.x) > kDeadBand ? step.x > 0 : m_headingRight;
    const bool up = std::abs(step.y) > kDeadBand ? step.y > 0 : m_headingUp;
    const bool turned = right != m_headingRight || up != m_headingUp;
    if (turned && !m_gesture.firstMove) m_gesture.directionStart = m_gesture.latest.location;
    m_headingRight = right;
    m_headingUp = up;
    m_gesture.firstMove = false;
}

// Relative moves add the last step to where the node is now; otherwise the whole way since
// touch-down is added to where it started. In the second case, a start at 100 and a finger going
// from 50 to 80 give 130. Under a limit of 120, the node then waits until the finger is back below
// 70.
Vec2 KVBase::dragTarget(Vec2 pointInParent) const {
    const Vec2 from = m_relativeMove ? m_node.getPosition() : m_gesture.startNodePosition;
    const Vec2 way = pointInParent - (m_relativeMove ? m_gesture.previousInParent : m_gesture.startInParent);
    const Vec2 target = from + Vec2{m_horizontalMove ? way.x : 0, m_verticalMove ? way.y : 0};
    const Rect& limit = m_moveAbleRect;
    if (limit.size == Size{}) return target;
    return {std::min(std::max(target.x, limit.minX()), limit.maxX()),
            std::min(std::max(target.y, limit.minY()), limit.maxY())};
}

// Touch-up

void KVBase::touchEnded(const Touch& touch) {
    if (!isFollowingFinger()) return;
    if (showsPress()) setEffect(m_selected);

    KVTouchEvent event = newTouchEvent(touch);
    // Handlers hear of a click first, then of the move's end, then of the touch's end. A tap on a
    // node that both moves and takes clicks reports no end of a move.
    if (m_clickAble && m_gesture.isClick && !hasHadSecondFinger() && m_enabled) click(&event);
    if (m_moveAble && (!m_gesture.isClick || !m_clickAble)) doEventMoveEnded(&m_node, &event);
    releaseFinger();
    doEventTouchEnded(&m_node, &event);
}

// A first click is reported at once, without waiting for a second. With a limit of 300 ms, clicks
// at 1000, 1250 and 1500 give one click and two double clicks, as each restarts the clock.
void KVBase::click(KVTouchEvent* event) {
    const int64_t now = KVUtils::millisecond();
    const bool quick = m_lastClickTime && now - *m_lastClickTime <= m_doubleClickSpeed;
    m_lastClickTime = now;
    if (quick && m_onDoubleClick) {
        doEventDblClick(&m_node, event);
    } else {
        doEventClick(&m_node, event);
    }
}

void KVBase::touchCancelled(const Touch& touch) {
    logDebug("KVUtils: %s: %s", "touchCancelled", "touch cancelled");
    KVTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(&m_node, &event);
    touchEnded(touch);
}

// The end is left to the scheduler instead of running inside the caller's handler. The counter
// gives each request its own key, and the weak pointer covers a node that is gone by then.
void KVBase::endThisTouch(const Touch& touch) {
    static int s_endings = 0;
    m_gesture.endedEarly = true;
    const auto lift = [this, node = WeakPtr<Node>(&m_node), touch] {
        // A touch-down in between has cleared the flag, and its touch is not the one to end.
        if (!node || !m_gesture.endedEarly) return;
        m_gesture.endedEarly = false;
        touchEnded(touch);
        m_gesture.endedEarly = true;
    };
    Scheduler::instance().scheduleOnce(&s_endings, "EndTouchId" + std::to_string(++s_endings), 0, lift);
}

void KVBase::cancelThisTouch() {
    if (showsPress()) setEffect(m_selected);
    m_gesture.endedEarly = true;
    resetVariable();
}

void KVBase::releaseFinger() {
    // Another node's touch-down may have overwritten the shared id, and that claim must stay.
    if (globalMovingTouchId == m_gesture.touchId) globalMovingTouchId = kNoTouch;
    m_gesture.touching = false;
    m_gesture.touchId = m_gesture.secondTouchId = kNoTouch;
}

void KVBase::resetVariable() {
    releaseFinger();
    endPinch();
}

// The second finger

void KVBase::touchesBegan(const std::vector<Touch>& touches) {
    if (!m_gesture.touching || !(m_zoomAble || m_rotateAble) || hasHadSecondFinger()) return;
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return holdsOtherFinger(touch); });
    if (second == touches.end()) return;

    m_gesture.secondTouchId = second->id;
    m_gesture.pinching = true;
    m_gesture.isClick = false;
    if (m_pinchAnchorAtMidpoint) anchorAt(lerp(m_gesture.latest.location, second->location, 0.5F));
}

/// Makes the point the node's pivot, without moving the node on screen.
void KVBase::anchorAt(Vec2 worldPoint) {
    const Size size = m_node.getContentSize();
    // An empty size would mean dividing by zero below. For a size of 200 by 100, the point (50,
    // 50) gives the anchor (0.25, 0.5).
    if (m_node.isIgnoreAnchorPointForPosition() || size.isEmpty()) return;
    const Vec2 point = m_node.convertToNodeSpace(worldPoint);
    setPositionWorld(worldPoint);
    m_node.setAnchorPoint({point.x / size.width, point.y / size.height});
}

bool KVBase::includesPinchFinger(const std::vector<Touch>& touches) const {
    return isFollowingFinger() && m_gesture.pinching &&
           std::ranges::count(touches, m_gesture.secondTouchId, &Touch::id) > 0;
}

void KVBase::touchesMoved(const std::vector<Touch>& touches) {
    if (!includesPinchFinger(touches)) return;
    const auto second = std::ranges::find(touches, m_gesture.secondTouchId, &Touch::id);

    const Vec2 span = second->location - m_gesture.latest.location;
    // The first report of a pinch just sets the baseline. After that, on a design width of 1000,
    // fingers going from 200 to 250 apart give a spread of 0.05 and a factor of 1.1.
    if (m_gesture.pinchDistance) {
        const float spread = (span.length() - *m_gesture.pinchDistance) / View::instance().getDesignSize().width;
        if (m_zoomAble) zoomBy(1 + 2 * spread);
        if (m_rotateAble) turnTo(toDegrees(span.angle()) + (span.y < 0 ? 360 : 0));
    }
    m_gesture.pinchDistance = span.length();
}

void KVBase::zoomBy(float factor) {
    // The limits apply to the magnitude and the sign is put back, so a mirrored node stays
    // mirrored: -1 times 1.1 under a maximum of 1.05 gives -1.05.
    const auto zoomed = [&](float scale) {
        const float wanted = scale * factor;
        return std::copysign(std::min(std::max(std::abs(wanted), m_zoomMinScale), m_zoomMaxScale), wanted);
    };
    m_node.setScale(zoomed(m_node.getScaleX()), zoomed(m_node.getScaleY()));
}

/// The fingers' angle runs anticlockwise, a node's rotation clockwise.
void KVBase::turnTo(float fingerAngle) {
    if (m_gesture.pinchAngle) {
        const float rotation = m_node.getRotation() - (fingerAngle - *m_gesture.pinchAngle);
        // One turn is enough, also when the fingers cross zero: as they go from 359 to 1 degrees,
        // a rotation of 10 becomes 368 and then 8.
        m_node.setRotation(rotation > 360 ? rotation - 360 : rotation < 0 ? rotation + 360 : rotation);
    }
    m_gesture.pinchAngle = fingerAngle;
}

void KVBase::touchesEnded(const std::vector<Touch>& /*touches*/) {
    endPinch();
}

void KVBase::touchesCancelled(const std::vector<Touch>& /*touches*/) {
    logDebug("KVUtils: %s: %s", "touchesCancelled", "touches cancelled");
    endPinch();
}

// With the baselines left in place, the next pinch would start with a jump.
void KVBase::endPinch() {
    m_gesture.pinching = false;
    m_gesture.pinchDistance = m_gesture.pinchAngle = std::nullopt;
}

}  // namespace hollimo
