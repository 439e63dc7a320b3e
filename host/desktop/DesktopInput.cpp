/*
 * Translates SDL's mouse, touch and key events into engine touches at world positions. handle
 * sorts the events, the handlers keep track of which fingers are down, and dispatch sends each
 * touch on, held within the visible picture. The mouse uses ids 0 and 1 and the touch screen ids
 * from 2 up, so both can be used at once. Moves and releases are passed on only for a finger whose
 * press began on the picture.
 */
#include "host/desktop/DesktopInput.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/View.h"

namespace host {
namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::View;

constexpr int kFirstMouseFinger = 0;
constexpr int kSecondMouseFinger = 1;
constexpr int kFirstScreenFinger = 2;
constexpr Vec2 kSecondFingerOffset{120, 0};

/// From fractions of the window, counted from its top left corner.
Vec2 toWorld(float across, float down) {
    const View& view = View::instance();
    // SDL counts down from the top and the view up from the bottom, hence 1 - down. In a frame of
    // 800 by 600, the fractions 0.25 and 0.25 become pixel 200, 450.
    return view.pixelToWorld(view.getFrameSize().toVec2().scaled({across, 1 - down}));
}

/// To the middle of the pointer's pixel.
Vec2 toWorld(int x, int y, engine::Size window) {
    return toWorld((static_cast<float>(x) + 0.5F) / window.width, (static_cast<float>(y) + 0.5F) / window.height);
}

bool isOnPicture(Vec2 point) {
    return View::instance().getVisibleRect().contains(point);
}

/// A mouse can drag beyond the picture, where no finger could carry anything.
Vec2 keptOnPicture(Vec2 point) {
    const engine::Rect picture = View::instance().getVisibleRect();
    return {std::clamp(point.x, picture.minX(), picture.maxX()), std::clamp(point.y, picture.minY(), picture.maxY())};
}

void dispatch(TouchPhase phase, int id, Vec2 point) {
    // Only the point sent is clamped. The stored mouse fingers may lie outside, so they stay in
    // step with the pointer when it comes back.
    engine::EventDispatcher::instance().dispatchTouch(phase, id, keptOnPicture(point));
}

}  // namespace

void DesktopInput::handle(const SDL_Event& event, engine::Size windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pressMouse(toWorld(event.button.x, event.button.y, windowSize));
            break;
        case SDL_MOUSEMOTION: moveMouse(toWorld(event.motion.x, event.motion.y, windowSize)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) releaseMouse();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        default: break;
    }
}

void DesktopInput::cancelFingers() {
    // The engine's touches are cancelled before the reset forgets them. The reset clears
    // m_ctrlHeld too, until the next key event sets it again.
    engine::EventDispatcher::instance().cancelAllTouches();
    *this = {};
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& key) {
    // Acting on the release sends Back once, however long the key is held and repeats.
    if (key.keysym.sym == SDLK_ESCAPE && key.type == SDL_KEYUP) {
        engine::EventDispatcher::instance().dispatchKey(engine::Key::Back);
    }
    m_ctrlHeld = (key.keysym.mod & KMOD_CTRL) != 0;
    updateSecondFinger();
}

void DesktopInput::pressMouse(Vec2 point) {
    // m_firstFinger stays empty here, which makes the following moves and the release do nothing.
    if (!isOnPicture(point)) return;
    m_pointer = point;
    m_firstFinger = point;
    dispatch(TouchPhase::Began, kFirstMouseFinger, point);
    updateSecondFinger();
}

void DesktopInput::moveMouse(Vec2 point) {
    if (!m_firstFinger) return;

    // By steps, so that the first finger goes on from where it rested instead of jumping to the pointer.
    Vec2& finger = m_secondFinger ? *m_secondFinger : *m_firstFinger;
    // exchange stores the new pointer and gives the old one, so the difference is one step. If the
    // pointer goes from x 300 to 310, a second finger at 420 goes to 430 while the first stays at
    // 300.
    finger += point - std::exchange(m_pointer, point);
    dispatch(TouchPhase::Moved, m_secondFinger ? kSecondMouseFinger : kFirstMouseFinger, finger);
}

void DesktopInput::releaseMouse() {
    // Emptying m_firstFinger first makes updateSecondFinger lift the second finger, so the second
    // ends before the first.
    const std::optional<Vec2> finger = std::exchange(m_firstFinger, std::nullopt);
    updateSecondFinger();
    if (finger) dispatch(TouchPhase::Ended, kFirstMouseFinger, *finger);
}

// Brings the second finger in line with the button and Ctrl. It does nothing if they already
// agree, so it can be called after any change to either.
void DesktopInput::updateSecondFinger() {
    const bool isWanted = m_firstFinger && m_ctrlHeld;
    if (isWanted && !m_secondFinger) {
        // Without room on the right, the finger goes down 120 units to the left instead.
        const bool hasRoom = isOnPicture(*m_firstFinger + kSecondFingerOffset);
        m_secondFinger = *m_firstFinger + (hasRoom ? kSecondFingerOffset : -kSecondFingerOffset);
        dispatch(TouchPhase::Began, kSecondMouseFinger, *m_secondFinger);
    } else if (!isWanted && m_secondFinger) {
        dispatch(TouchPhase::Ended, kSecondMouseFinger, *std::exchange(m_secondFinger, std::nullopt));
    }
}

void DesktopInput::handleFinger(const SDL_TouchFingerEvent& finger) {
    // Some touch pads report their fingers too, but those only steer the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    // Finger ids are paired with their device, so that equal ids from two screens stay apart.
    const Contact contact{finger.touchId, finger.fingerId};
    const Vec2 point = toWorld(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) {
        if (!isOnPicture(point)) return;
        // try_emplace keeps the id of a contact that is already known; a new one gets the lowest
        // free id.
        dispatch(TouchPhase::Began, m_fingerIds.try_emplace(contact, findFreeFingerId()).first->second, point);
    } else if (const auto known = m_fingerIds.find(contact); known != m_fingerIds.end()) {
        dispatch(finger.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, known->second, point);
        if (finger.type == SDL_FINGERUP) m_fingerIds.erase(known);
    }
}

// With ids 2 and 4 taken this gives 3, so lifted fingers' ids are used again.
int DesktopInput::findFreeFingerId() const {
    int id = kFirstScreenFinger;
    while (std::ranges::any_of(m_fingerIds, [id](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

}  // namespace host
