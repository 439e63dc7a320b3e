#pragma once

#include "engine/scene/Application.h"
#include "game/home/GameSessionTimer.h"

namespace hollimo {

/// Hollimo, as the engine starts it, leaves it and comes back to it.
class GameApplication : public Application {
public:
    GameApplication();

    GlAttributes getGlAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    GameSessionTimer m_timer;
    int64_t m_backgroundTime = 0;
};

}  // namespace hollimo
