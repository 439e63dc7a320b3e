#pragma once

namespace engine {

/// The bits that the drawing surface should have.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

/// The program that runs on the engine, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the host makes its view.
    virtual GlAttributes getGlAttributes() const { return {}; }
    /// The view and its GL context stand: time to run the first scene. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

/// The library's entry, which the game defines. A host calls it once; the application lives until the process ends.
Application& createApplication();

}  // namespace engine
