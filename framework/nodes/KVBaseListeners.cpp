// How touches find a framework node: its listeners and its hit test.
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "framework/nodes/KVBase.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

void KVBase::doOnEnter() {
    autoAddTouchEventListener();
}

void KVBase::doOnExit() {
    // Without automatic registration, entering and leaving the scene both leave the listeners
    // alone, and whoever added them must remove them.
    if (!m_autoRegister) return;
    resetVariable();
    removeTouchEventListener();
}

// Only records the choice. Listeners already in place stay, and the flag counts the next time the
// node enters, leaves or calls listenIfRunning.
void KVBase::setAutoRegisterTouchEventListener(bool on, bool recursive) {
    m_autoRegister = on;
    if (!recursive) return;
    for (KVBase* child : getKVChildren()) child->setAutoRegisterTouchEventListener(on, true);
}

// For abilities changed while the node is in the scene; a node that is not running gets its
// listeners in doOnEnter.
void KVBase::listenIfRunning() {
    if (m_node.isRunning()) autoAddTouchEventListener();
}

void KVBase::autoAddTouchEventListener() {
    // Clicking and moving need one finger, zooming and rotating need all of them. A node with both
    // kinds of ability gets both listeners.
    if (m_autoRegister) addTouchEventListener(m_clickAble || m_moveAble, m_zoomAble || m_rotateAble);
}

void KVBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    // The null checks make repeated calls harmless: a listener in place is kept, and only the
    // missing kind is added.
    if (oneByOne && !m_oneFingerListener) {
        listenToOneFinger();
        listenForInterruption();
    }
    if (allAtOnce && !m_allFingersListener) listenToAllFingers();
}

void KVBase::listenToOneFinger() {
    // A finger that was ended early still reports here, and must not pass for the one that came after it.
    const auto forHeldFinger = [this](void (KVBase::*handler)(const Touch&)) {
        return [this, handler](const Touch& touch) {
            if (!holdsOtherFinger(touch)) (this->*handler)(touch);
        };
    };
    m_oneFingerListener = makeRef<TouchListener>();
    m_oneFingerListener->swallows = m_swallowsTouches;
    // Not wrapped like the others, since this is where a new finger is taken on. The handlers hold
    // a plain pointer to this object, so the listeners must be gone before it is destroyed.
    m_oneFingerListener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    m_oneFingerListener->onMoved = forHeldFinger(&KVBase::touchMoved);
    m_oneFingerListener->onEnded = forHeldFinger(&KVBase::touchEnded);
    m_oneFingerListener->onCancelled = forHeldFinger(&KVBase::touchCancelled);
    listen(m_oneFingerListener);
}

void KVBase::listenToAllFingers() {
    const auto listener = makeRef<MultiTouchListener>();
    listener->onBegan = std::bind_front(&KVBase::touchesBegan, this);
    listener->onMoved = std::bind_front(&KVBase::touchesMoved, this);
    listener->onEnded = std::bind_front(&KVBase::touchesEnded, this);
    listener->onCancelled = std::bind_front(&KVBase::touchesCancelled, this);
    m_allFingersListener = listener;
    listen(listener);
}

/// When a full-screen advertisement takes over, the finger's touch-up never arrives.
void KVBase::listenForInterruption() {
    const auto letGo = [this](const CustomEvent&) {
        // The event carries no touch, so the gesture ends at the finger's last known place. With
        // no finger held there is nothing to end.
        if (isFollowingFinger()) endThisTouch(m_gesture.latest);
    };
    m_interruptionListener = EventDispatcher::instance().addCustomListener(kEndTouchEvent, letGo, &m_node);
}

void KVBase::listen(EventListener* listener) {
    // Priority 0 ties the listener to the node and its place in the scene. Any other value
    // registers it by number alone, without the node.
    if (m_touchPriority == 0) {
        EventDispatcher::instance().addListener(listener, &m_node);
    } else {
        EventDispatcher::instance().addListenerWithPriority(listener, m_touchPriority);
    }
}

void KVBase::removeTouchEventListener() {
    const auto remove = [](auto& listener) {
        if (listener) EventDispatcher::instance().removeListener(listener);
        // Clearing the reference lets addTouchEventListener create a new listener when the node
        // enters again.
        listener.reset();
    };
    remove(m_interruptionListener);
    remove(m_oneFingerListener);
    remove(m_allFingersListener);
}

void KVBase::setTouchSwallowsTouches(bool swallow) {
    m_swallowsTouches = swallow;
    if (m_oneFingerListener) m_oneFingerListener->swallows = swallow;
}

void KVBase::setTouchPriority(int priority) {
    // A node already listening at priority 0 keeps it, so a first priority must be set before the
    // listeners exist. A change from 5 to 3 goes through: the field is written first because
    // listen reads it when the listeners are added again.
    if (m_touchPriority == 0 && (m_oneFingerListener || m_allFingersListener)) return;
    m_touchPriority = priority;
    const auto reorder = [this](EventListener* listener) {
        if (!listener) return;
        EventDispatcher::instance().removeListener(listener);
        listen(listener);
    };
    reorder(m_oneFingerListener);
    reorder(m_allFingersListener);
}

// Who may be touched, and where

bool KVBase::acceptsTouches() const {
    return (m_clickAble || m_moveAble) && m_enabled && (m_invisibleTouchAble || KVUtils::isVisibleInParent(&m_node));
}

bool KVBase::isTouchableNow() const {
    // Pausing counts only at priority 0, where the listener is tied to the node.
    return m_oneFingerListener && (m_touchPriority != 0 || !m_node.isPaused()) && acceptsTouches();
}

void KVBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    m_touchRect = rect;
    m_touchRectInNodeSpace = inNodeSpace;
    m_hasTouchRect = true;
}

void KVBase::setCustomizeHollowTouchRect(const Rect& rect) {
    m_hollowRect = rect;
    m_hasHollowRect = true;
}

// The hole counts only together with a custom rectangle and is read in the same space. With a
// rectangle from 0 to 100 and a hole from 40 to 60 on both axes, (20, 20) hits and (50, 50)
// misses.
bool KVBase::containsTouchLocation(const Touch& touch) {
    if (!m_hasTouchRect) return getContentRectInNode().contains(m_node.convertToNodeSpace(touch.location));
    const Vec2 point = m_touchRectInNodeSpace ? m_node.convertToNodeSpace(touch.location) : touch.location;
    return m_touchRect.contains(point) && !(m_hasHollowRect && m_hollowRect.contains(point));
}

Rect KVBase::getTouchRectInWorld() {
    if (!m_hasTouchRect) return getContentRectInWorld();
    // A rectangle not in node space is already in world coordinates and needs no conversion. The
    // hole is not taken out of the result.
    return m_touchRectInNodeSpace ? transformRect(m_node.getNodeToWorldTransform(), m_touchRect) : m_touchRect;
}

}  // namespace hollimo
