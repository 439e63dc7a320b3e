#pragma once

#include <cstdint>

namespace engine {

/// The one clock that wall time, the scheduler, sound and the random seeds read: real, or moved on by hand.
class Clock {
public:
    /// Wall time since 1970.
    static int64_t nowMilliseconds();
    static int64_t nowMicroseconds();
    /// Seconds since the process began; never runs backwards, whatever happens to the wall time.
    static double seconds();

    /// From now on time stands at this wall time and moves only by `advance`.
    static void simulate(int64_t wallMilliseconds);
    static void advance(double seconds);
};

}  // namespace engine
