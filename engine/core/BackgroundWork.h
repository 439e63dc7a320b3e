#pragma once

#include <utility>

namespace engine {

/// A token for one job of a loader thread: made when the job is queued, destroyed once its result has been handed
/// over. The headless host waits between frames until none is left, which makes loading take no simulated time.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(BackgroundWork&& other) noexcept : m_held(std::exchange(other.m_held, false)) {}
    BackgroundWork& operator=(BackgroundWork&& other) noexcept {
        std::swap(m_held, other.m_held);
        return *this;
    }
    ~BackgroundWork();

    static void waitUntilIdle();

private:
    bool m_held = true;
};

}  // namespace engine
