/*
 * Keeps listeners of all kinds in one list and, for each event, takes a sorted snapshot of those
 * of the fitting kind that can hear it. The snapshot holds strong references, and `canHear` is
 * asked again right before a handler is called, so a listener removed or disabled midway stays
 * alive but silent. The beginning of a touch settles who claims the finger; `m_touches` remembers
 * the claimants, and among the one-by-one listeners they alone get its later events. Touches that
 * nobody swallowed then go to the multi-touch listeners together.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Of a listener of either kind.
template <class Listener>
const auto& handlerFor(const Listener& listener, TouchPhase phase) {
    // `Began` has to be handled by the caller: here it would fall through to `onCancelled`.
    if (phase == TouchPhase::Moved) return listener.onMoved;
    return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

/// Calls a copy, since a handler may replace itself.
template <class Handler, class Argument>
void notify(Handler handler, const Argument& argument) {
    if (handler) handler(argument);
}

}  // namespace

EventDispatcher& EventDispatcher::instance() {
    static auto& dispatcher = *new EventDispatcher;
    return dispatcher;
}

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    if (!listener || listener->m_registered || !node) return;
    // Priority 0 places the listener between the negative and the positive fixed priorities when
    // `inHearingOrder` sorts.
    addListenerWithPriority(listener, 0);
    listener->m_node = node;
    node->m_hasListeners = true;
}

void EventDispatcher::addListenerWithPriority(EventListener* listener, int priority) {
    // The exchange tests and sets the mark in one go, so a listener can't enter the list twice.
    if (!listener || std::exchange(listener->m_registered, true)) return;
    listener->m_priority = priority;
    m_listeners.emplace_back(listener);
}

CustomListener* EventDispatcher::addCustomListener(std::string name, CustomListener::Handler handler, Node* node) {
    auto* listener = create<CustomListener>(std::move(name), std::move(handler));
    node ? addListener(listener, node) : addListenerWithPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeListener(EventListener* listener) {
    removeIf([listener](const EventListener& other) { return &other == listener; });
}

void EventDispatcher::removeListenersOf(const Node* node) {
    if (node) removeIf([node](const EventListener& listener) { return listener.m_node == node; });
}

void EventDispatcher::removeIf(const std::function<bool(const EventListener&)>& condition) {
    std::erase_if(m_listeners, [&](EventListener* listener) {
        if (!condition(*listener)) return false;
        // Snapshots already taken may still contain the listener; clearing the mark makes
        // `canHear` refuse it there.
        listener->m_registered = false;
        listener->m_node = nullptr;
        // The list may hold the last reference. The pool takes one before the entry is erased, so
        // plain pointers to the listener stay good until the pool is drained.
        autorelease(listener);
        return true;
    });
}

bool EventDispatcher::hearsTouches(const Node* node) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [node](EventListener* listener) {
        return listener->m_node == node && canHear(*listener) &&
               (dynamic_cast<TouchListener*>(listener) || dynamic_cast<MultiTouchListener*>(listener));
    });
}

bool EventDispatcher::canHear(const EventListener& listener) {
    const Node* node = listener.m_node;
    return listener.m_registered && listener.m_enabled && (!node || (node->isRunning() && !node->isPaused()));
}

template <class Listener>
std::vector<RefPtr<Listener>> EventDispatcher::inHearingOrder(
    const std::function<bool(const Listener&)>& wanted) const {
    std::vector<RefPtr<Listener>> listeners;
    for (EventListener* any : m_listeners) {
        auto* listener = dynamic_cast<Listener*>(any);
        if (listener && canHear(*listener) && (!wanted || wanted(*listener))) listeners.emplace_back(listener);
    }
    std::stable_sort(listeners.begin(), listeners.end(), [](const EventListener* first, const EventListener* second) {
        // The order is reversed on purpose: what is drawn later lies on top and hears first.
        if (first->m_node && second->m_node) return second->m_node->isDrawnBefore(*first->m_node);
        // At equal priority a listener with a node goes first, because false sorts before true.
        // Fixed priorities -1, 0 and 1 and a node's listener thus line up as -1, node, 0, 1. Full
        // ties keep the order of registration, as the sort is stable.
        return std::pair(first->m_priority, !first->m_node) < std::pair(second->m_priority, !second->m_node);
    });
    return listeners;
}

void EventDispatcher::dispatchCustomEvent(const CustomEvent& event) {
    const auto isNamed = [&event](const CustomListener& listener) { return listener.name == event.name; };
    for (CustomListener* listener : inHearingOrder<CustomListener>(isNamed)) {
        if (canHear(*listener)) notify(listener->onEvent, event);
    }
}

void EventDispatcher::dispatchKey(Key key) {
    if (!m_inputEnabled) return;
    for (KeyListener* listener : inHearingOrder<KeyListener>()) {
        if (canHear(*listener)) notify(listener->onReleased, key);
    }
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Finger>& fingers) {
    const bool begins = phase == TouchPhase::Began;
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        // Checked anew for each finger, since a handler for an earlier one may have turned input
        // off and emptied `m_touches`; `continueTouch` needs the entry to exist.
        if (!m_inputEnabled || (!begins && !m_touches.contains(finger.id))) continue;
        const ActiveTouch active = begins ? beginTouch(finger) : continueTouch(phase, finger);
        if (!active.swallowed) unswallowed.push_back(active.touch);
    }
    if (unswallowed.empty()) return;

    for (MultiTouchListener* listener : inHearingOrder<MultiTouchListener>()) {
        if (canHear(*listener)) notify(begins ? listener->onBegan : handlerFor(*listener, phase), unswallowed);
    }
}

EventDispatcher::ActiveTouch EventDispatcher::beginTouch(const Finger& finger) {
    if (const auto old = m_touches.find(finger.id); old != m_touches.end()) {
        // This removes the old entry and tells its claimants before anyone hears of the new touch.
        dispatchTouch(TouchPhase::Cancelled, finger.id, old->second.touch.location);
    }

    ActiveTouch active{.touch = {finger.id, finger.location, finger.location, finger.location}, .claimants = {}};
    for (TouchListener* listener : inHearingOrder<TouchListener>()) {
        const auto began = listener->onBegan;
        if (!canHear(*listener) || !began || !began(active.touch)) continue;
        active.claimants.emplace_back(listener);
        // Only a listener that has claimed the finger can swallow it, and the first to do so ends
        // the search.
        active.swallowed = listener->swallows;
        if (active.swallowed) break;
    }
    return m_touches[finger.id] = active;
}

EventDispatcher::ActiveTouch EventDispatcher::continueTouch(TouchPhase phase, const Finger& finger) {
    Touch& touch = m_touches.at(finger.id).touch;
    // The exchange returns the old location: a finger going from (1, 1) to (4, 1) gets a delta of
    // (3, 0).
    touch.previousLocation = std::exchange(touch.location, finger.location);
    // Handlers work from a copy, and a finished finger leaves the map before they run, because a
    // handler may change or clear the map. `touch` must not be used after the erase.
    ActiveTouch active = m_touches.at(finger.id);
    if (phase != TouchPhase::Moved) m_touches.erase(finger.id);

    for (TouchListener* listener : active.claimants) {
        if (canHear(*listener)) notify(handlerFor(*listener, phase), active.touch);
    }
    return active;
}

void EventDispatcher::cancelAllTouches() {
    // Collected first, since dispatching a cancel erases from `m_touches`.
    std::vector<Finger> fingers;
    for (const auto& [id, active] : m_touches) fingers.push_back({id, active.touch.location});
    dispatchTouches(TouchPhase::Cancelled, fingers);
}

void EventDispatcher::setInputEnabled(bool enabled) {
    m_inputEnabled = enabled;
    // Claimants hear no cancel from this. `cancelAllTouches` sends one, but only when called while
    // input is still on.
    if (!enabled) m_touches.clear();
}

}  // namespace engine
