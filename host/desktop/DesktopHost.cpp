/*
 * Takes the program from the command line to its exit status. main settles the options and
 * folders, then run opens the window, launches the application and hands over to runFrames until
 * the Director has ended. Each pass handles the waiting events first, then either draws a frame or
 * sleeps. The platform services reach the overlay and the window through callbacks that are set up
 * in the constructor.
 */
#include "host/desktop/DesktopHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/HostOverlay.h"
#include "host/services/GameFolders.h"
#include "host/services/Memory.h"

namespace host {
namespace {

using engine::Director;

/// How long an idle game sleeps before it looks whether it has been told to end.
constexpr int kIdleMilliseconds = 250;

int refuse(const std::string& sentence) {
    std::fprintf(stderr, "%s\n", sentence.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int DesktopHost::main(int argc, char** argv, ApplicationEntry entry) {
    DesktopOptions options;
    // A status here means that there is nothing to start, so neither folders nor window are
    // opened.
    if (const std::optional<int> status = options.parse(argc, argv)) return *status;
    engine::setLogVerbose(options.verbose);

    GameFolders folders;
    if (!folders.open(options.assetsFolder, options.dataFolder)) return refuse(folders.getError());
    return DesktopHost().run(options, entry);
}

// m_services is declared after the window and the overlay, so it is destroyed before the two that
// its callbacks use.
DesktopHost::DesktopHost() : m_overlay(engine::makeRef<HostOverlay>()), m_services(makeServicesSetup()) {}

DesktopServices::Setup DesktopHost::makeServicesSetup() {
    DesktopServices::Setup setup;
    setup.picturesFolder = GameFolders::getPicturesFolder();
    // The callbacks hold this, so the host must stay in place for as long as the services may call
    // them. Actions other than SplashFinished are ignored.
    setup.onAction = [this](hollimo::PlatformAction action, const std::string& /*data*/) {
        if (action == hollimo::PlatformAction::SplashFinished) m_overlay->hideTitle();
    };
    setup.showNotice = [this](const std::string& text) { m_overlay->showNotice(text); };
    setup.showMessageBox = [this](const MessageBox& box) { return showMessageBox(box); };
    return setup;
}

/// A box that got no answer counts as dismissed, and its text stays for a moment as a notice, so that it is seen.
int DesktopHost::showMessageBox(const MessageBox& box) {
    if (const std::optional<int> button = m_window.showMessageBox(box)) return *button;
    m_overlay->showNotice(box.title.empty() ? box.text : box.title + '\n' + box.text);
    // The last button stands for dismissal: index 1 of two buttons, or -1 if the box has none.
    return static_cast<int>(box.buttons.size()) - 1;
}

int DesktopHost::run(const DesktopOptions& options, ApplicationEntry entry) {
    // The application comes before the window, because it says which GL attributes the context
    // needs.
    engine::Application& application = entry();
    if (!m_window.open(options.windowSize, options.fullscreen, application.getGlAttributes())) {
        return refuse(m_window.getError());
    }
    engine::AudioEngine::instance().open(engine::Output::Device);

    Director& director = Director::instance();
    const bool launched = director.launch(application);
    if (launched) {
        m_window.setTitle(engine::View::instance().getTitle());
        m_overlay->showTitle();
        director.setOverlay(m_overlay);
        runFrames();
    }
    // This clean-up also runs after a failed launch, before the failure is reported.
    engine::AudioEngine::instance().stopAll();
    director.shutDown();
    if (!launched) return refuse("The game could not be started.");
    return Director::instance().hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

void DesktopHost::runFrames() {
    Director& director = Director::instance();
    // Events are handled before each test, also after a continue, so a quit request takes effect
    // before another frame is drawn.
    for (handleEvents(); !director.hasEnded(); handleEvents()) {
        if (m_isMinimised || !director.isAnimating()) {
            // With a null pointer SDL leaves the event in the queue for handleEvents, and an
            // arriving event cuts the sleep short.
            SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
            continue;
        }
        director.runFrame();
        m_window.present();
        trimHeapBetweenScenes();
        waitForNextFrame();
    }
}

void DesktopHost::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Director::instance().end(); break;
            case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
            default: m_input.handle(event, m_window.getSize()); break;
        }
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_window.updateView(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: m_input.cancelFingers(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_isMinimised = true;
            m_input.cancelFingers();
            Director::instance().enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // SDL also reports SHOWN when a window first appears, so enterForeground can come without
        // an enterBackground before it.
        case SDL_WINDOWEVENT_SHOWN:
            m_isMinimised = false;
            Director::instance().enterForeground();
            break;
        default: break;
    }
}

/// Frames are due at fixed times, so that sleeping too long once isn't carried on. Lost time is not made up for.
void DesktopHost::waitForNextFrame() {
    const double now = engine::Clock::seconds();
    // With an interval of 0.016, a frame due at 10.000 is followed by one due at 10.016; at 10.010
    // that leaves 6 ms to sleep. If it is already 10.050, the due time moves up to now and the
    // sleep is zero. The first call starts from 0 and so doesn't wait either.
    m_nextFrameTime = std::max(m_nextFrameTime + Director::instance().getFrameInterval(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrameTime - now));
}

}  // namespace host
