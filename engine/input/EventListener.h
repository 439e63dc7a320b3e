#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Something that the `EventDispatcher` tells of events. An empty handler is skipped.
class EventListener : public Ref {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;

    Node* m_node = nullptr;
    int m_priority = 0;
    bool m_enabled = true;
    bool m_registered = false;
};

/// Hears fingers one by one. Answering true to `onBegan` claims the finger: only then do its later events arrive.
class TouchListener : public EventListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Keeps a claimed finger from every listener behind this one.
    bool swallows = false;
};

/// Hears, after all one-by-one listeners, all the fingers of an event that none of those has swallowed.
class MultiTouchListener : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch>&)>;

    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

enum class Key { Back, Menu };

/// Hears the device's keys.
class KeyListener : public EventListener {
public:
    std::function<void(Key)> onReleased;
};

/// A named message, with a text or a pointer as its user data.
struct CustomEvent {
    std::string name;
    std::string text = {};
    void* userData = nullptr;
};

/// Hears the custom events of one name.
class CustomListener : public EventListener {
public:
    using Handler = std::function<void(const CustomEvent&)>;

    CustomListener(std::string name, Handler handler) : name(std::move(name)), onEvent(std::move(handler)) {}

    std::string name;
    Handler onEvent;
};

}  // namespace engine
