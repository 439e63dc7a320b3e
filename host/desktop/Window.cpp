/*
 * Owns the SDL window and its OpenGL ES 2.0 context, and ties them to the engine's view. open goes
 * step by step: it connects to a display, chooses a size, creates window and context, then sets
 * the view's shape and size. If a step fails, it returns false with a sentence in m_error. The
 * methods for title, view, size and frames use m_window directly, so they need an open that
 * succeeded.
 */
#include "host/desktop/Window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "host/services/DesktopServices.h"
#include "host/services/Screen.h"

namespace host {
namespace {

using engine::Size;

constexpr Size kSmallestSize{64, 64};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

// Fullscreen takes the display's bounds even over a wanted size. If those can't be had, the wanted
// size is next, then the game's own, shrunk to fit where the usable area is known.
Size chooseSize(Size wanted, bool fullscreen) {
    SDL_Rect screen{};
    if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) return {screen.w, screen.h};
    if (!wanted.isEmpty()) return wanted;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kGameSize;

    constexpr float kShareOfScreen = 0.95F;  // Leaves room for the title bar.
    const Size room = Size(screen.w, screen.h) * kShareOfScreen;
    // One factor for both sides keeps the game's shape, and the 1 keeps it from being enlarged. A
    // usable area of 1280 by 720 leaves room for 1216 by 684.
    return kGameSize * std::min({1.F, room.width / kGameSize.width, room.height / kGameSize.height});
}

void askForGl(const engine::GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

Window::~Window() {
    // The context goes before its window, and both before SDL itself. Either may be null if open
    // failed or was never called.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

bool Window::open(Size size, bool fullscreen, const engine::GlAttributes& attributes) {
    if (!connectToDisplay()) {
        m_error = "There is no display to open the game's window on.";
        return false;
    }
    size = chooseSize(size, fullscreen);
    if (!createWithContext(size, fullscreen, attributes)) {
        m_error = std::string("This display can't draw with OpenGL ES 2.0 (") + SDL_GetError() + ").";
        return false;
    }

    // Pages are laid out once, so the view keeps its first shape however the window is pulled about afterwards.
    const float shape = std::clamp(size.width / size.height, kNarrowestShape, kWidestShape);
    // Equal ends leave the view a single shape to take.
    engine::View::instance().setAspectRange(shape, shape);
    updateView();
    return true;
}

bool Window::connectToDisplay() {
    // Left to itself, SDL would settle for a screen that nobody can see.
    if (!isSet("SDL_VIDEODRIVER")) {
        // Returning before SDL_Init keeps SDL from choosing a driver by itself. A driver named in
        // SDL_VIDEODRIVER skips this test.
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
        // SDL tries the drivers in the order listed, so X11 comes before Wayland where both may be
        // there.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Otherwise SDL would report each touch as a mouse event too, and DesktopInput would see one
    // finger as two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_StopTextInput();  // Nothing is ever typed: no input method or screen keyboard is wanted.
    return true;
}

bool Window::createWithContext(Size size, bool fullscreen, const engine::GlAttributes& attributes) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    askForGl(attributes);
    // With high DPI allowed, the drawable area may have more pixels than the window has units.
    // That is why updateView and getSize ask SDL for different sizes.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow("Hollimo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                static_cast<int>(size.height), flags);
    // If this fails, a window that was created stays in m_window for the destructor.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) return false;

    SDL_SetWindowMinimumSize(m_window, kSmallestSize.width, kSmallestSize.height);
    // A late frame is better shown at once than held for a whole refresh, where the driver can do that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
}

void Window::setTitle(const std::string& title) {
    // An empty title leaves the one given at creation.
    if (!title.empty()) SDL_SetWindowTitle(m_window, title.c_str());
}

void Window::updateView() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // A size of zero is passed over, so the view keeps its last one.
    if (width > 0 && height > 0) engine::View::instance().setFrameSize({width, height});
}

Size Window::getSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // DesktopInput divides by this size, so it is never less than 1.
    return {std::max(width, 1), std::max(height, 1)};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

std::optional<int> Window::showMessageBox(const MessageBox& box) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // The size before each push serves as the button's id, so ids equal positions in box.buttons.
    // The text pointers belong to the box, which has to outlive the call.
    for (const std::string& text : box.buttons) buttons.push_back({0, static_cast<int>(buttons.size()), text.c_str()});
    const int count = static_cast<int>(buttons.size());
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  m_window,
                                  box.title.c_str(),
                                  box.text.c_str(),
                                  count,
                                  buttons.data(),
                                  nullptr};

    // This stays -1 if the call fails, and SDL gives -1 if the box is closed without a button.
    // Both become an empty result.
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        engine::logWarning("Can't show the message \"%s\": %s", box.text.c_str(), SDL_GetError());
    }
    return pressed < 0 ? std::nullopt : std::optional(pressed);
}

}  // namespace host
