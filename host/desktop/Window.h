#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Application.h"

struct SDL_Window;

namespace host {

struct MessageBox;

/// The game's window, with its OpenGL ES 2.0 context. Its sizes are the `View`'s frame.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// An empty size leaves the choice to the window. On false, getError says why in one sentence.
    [[nodiscard]] bool open(engine::Size size, bool fullscreen, const engine::GlAttributes& attributes);
    const std::string& getError() const { return m_error; }

    void setTitle(const std::string& title);
    /// Tells the view how many pixels there are now.
    void updateView() const;
    /// In the units of pointer events, which on a dense screen are larger than pixels.
    engine::Size getSize() const;
    /// Shows the frame that has been drawn.
    void present();
    /// Waits for a button and gives its index; nothing when the box was closed or this desktop can't show one.
    std::optional<int> showMessageBox(const MessageBox& box);

private:
    bool connectToDisplay();
    bool createWithContext(engine::Size size, bool fullscreen, const engine::GlAttributes& attributes);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::string m_error;
};

}  // namespace host
