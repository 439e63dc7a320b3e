#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include <SDL_events.h>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace host {

/// Turns the mouse, the touch screen and the keyboard into the engine's fingers and its back key.
///
/// The left button is a finger. While Ctrl is held too, that finger rests, and a second one, put down a little to its
/// right, moves as the mouse does: away from the first to enlarge, around it to turn.
class DesktopInput {
public:
    /// `windowSize` is in the units of the event's positions.
    void handle(const SDL_Event& event, engine::Size windowSize);
    /// For when the window stops hearing of them: no finger stays down for ever.
    void cancelFingers();

private:
    /// A touch screen and one of its fingers, as SDL knows them.
    using Contact = std::pair<std::int64_t, std::int64_t>;

    void handleKey(const SDL_KeyboardEvent& key);
    void pressMouse(engine::Vec2 point);
    void moveMouse(engine::Vec2 point);
    void releaseMouse();
    void updateSecondFinger();
    void handleFinger(const SDL_TouchFingerEvent& finger);
    int findFreeFingerId() const;

    /// Where the mouse is while its button is down, and where its two fingers are; all in the world.
    engine::Vec2 m_pointer;
    std::optional<engine::Vec2> m_firstFinger;
    std::optional<engine::Vec2> m_secondFinger;
    bool m_ctrlHeld = false;
    std::map<Contact, int> m_fingerIds;
};

}  // namespace host
