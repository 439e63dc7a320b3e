#pragma once

#include <map>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

/// Hands touches, keys and custom events to listeners: first those of a negative fixed priority, then those of nodes,
/// the one drawn on top first, then those of a positive priority. Handlers may add and remove listeners freely.
class EventDispatcher {
public:
    /// Where the host sees a finger, in the world.
    struct Finger {
        int id;
        Vec2 location;
    };

    static EventDispatcher& instance();

    /// The listener hears only while the node is on stage and not paused, and goes when the node is destroyed.
    void addListener(EventListener* listener, Node* node);
    /// The listener stays until it is removed; lower priorities hear first.
    void addListenerWithPriority(EventListener* listener, int priority);
    /// With a node, as `addListener`; without, at priority 1.
    CustomListener* addCustomListener(std::string name, CustomListener::Handler handler, Node* node = nullptr);
    void removeListener(EventListener* listener);
    void removeListenersOf(const Node* node);
    /// Whether a touch listener of this node would hear a finger now.
    bool hearsTouches(const Node* node) const;

    void dispatchCustomEvent(const CustomEvent& event);

    // For the host

    /// Events of a finger that is not down are dropped; one that begins twice is cancelled first.
    void dispatchTouches(TouchPhase phase, const std::vector<Finger>& fingers);
    void dispatchTouch(TouchPhase phase, int id, Vec2 location) { dispatchTouches(phase, {{id, location}}); }
    void dispatchKey(Key key);
    void cancelAllTouches();
    /// While input is off no touch or key is heard, and the fingers that were down are forgotten.
    void setInputEnabled(bool enabled);

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimants;
        bool swallowed = false;
    };

    static bool canHear(const EventListener& listener);
    template <class Listener>
    std::vector<RefPtr<Listener>> inHearingOrder(const std::function<bool(const Listener&)>& wanted = {}) const;
    void removeIf(const std::function<bool(const EventListener&)>& condition);
    ActiveTouch beginTouch(const Finger& finger);
    ActiveTouch continueTouch(TouchPhase phase, const Finger& finger);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::map<int, ActiveTouch> m_touches;
    bool m_inputEnabled = true;
};

}  // namespace engine
