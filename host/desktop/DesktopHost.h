#pragma once

#include "engine/core/Ref.h"
#include "host/desktop/DesktopInput.h"
#include "host/desktop/Window.h"
#include "host/services/DesktopServices.h"

namespace host {

class HostOverlay;
struct DesktopOptions;

/// Runs an application in a window, from the command line to the last frame.
class DesktopHost {
public:
    using ApplicationEntry = engine::Application& (*)();

    /// Gives the status to end with. What keeps the game from starting is told in one sentence on stderr.
    static int main(int argc, char** argv, ApplicationEntry entry);

private:
    DesktopHost();

    int run(const DesktopOptions& options, ApplicationEntry entry);
    DesktopServices::Setup makeServicesSetup();
    int showMessageBox(const MessageBox& box);
    void runFrames();
    void handleEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void waitForNextFrame();

    Window m_window;
    DesktopInput m_input;
    engine::RefPtr<HostOverlay> m_overlay;
    DesktopServices m_services;
    bool m_isMinimised = false;
    double m_nextFrameTime = 0;
};

}  // namespace host
