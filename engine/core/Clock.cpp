/*
 * Answers from the system's clocks until `simulate` is called, and from then on from a fixed start
 * plus the seconds added by `advance`. Wall time and running time share those seconds, so they
 * move together.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> s_simulated{false};
std::atomic<int64_t> s_simulatedStartMicroseconds{0};
std::atomic<double> s_simulatedSeconds{0};

}  // namespace

int64_t Clock::nowMilliseconds() {
    return nowMicroseconds() / 1000;
}

int64_t Clock::nowMicroseconds() {
    // A start of 5,000,000 and 0.25 simulated seconds give 5,250,000.
    if (s_simulated) return s_simulatedStartMicroseconds + std::llround(s_simulatedSeconds * 1e6);
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

double Clock::seconds() {
    if (s_simulated) return s_simulatedSeconds;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Clock::simulate(int64_t wallMilliseconds) {
    s_simulatedStartMicroseconds = wallMilliseconds * 1000;
    s_simulatedSeconds = 0;
    // Set last, so that a thread which sees the flag also sees the new start.
    s_simulated = true;
}

void Clock::advance(double seconds) {
    s_simulatedSeconds += seconds;
}

}  // namespace engine
