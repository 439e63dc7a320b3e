/*
 * Reads clocks and memory figures from Linux for the other benchmarks. measure() takes all three
 * clocks before and after the work and returns the differences.
 */
#include "tools/bench/Measuring.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

namespace host {
namespace {

double readMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Duration readClocks() {
    return {readMilliseconds(CLOCK_MONOTONIC), readMilliseconds(CLOCK_PROCESS_CPUTIME_ID),
            readMilliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

double readMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    // Stops just behind the key, so that the next word is its number, in kB. Without the key the
    // stream runs to its end, the read below fails and the result is 0.
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

Duration measure(const std::function<void()>& work) {
    const Duration start = readClocks();
    work();
    const Duration end = readClocks();
    return {end.real - start.real, end.processor - start.processor, end.thread - start.thread};
}

double findPercentile(std::vector<double> samples, size_t percent) {
    if (samples.empty()) return 0;
    // The index is rounded down: of 30 samples the 50th percentile is at 29 * 50 / 100 = 14 and
    // the 99th at 28. A percent above 100 would point past the end.
    const auto wanted = samples.begin() + static_cast<ptrdiff_t>((samples.size() - 1) * percent / 100);
    // This reorders the samples, which is why they are taken by value: the caller's stay in order.
    std::ranges::nth_element(samples, wanted);
    return *wanted;
}

double getResidentMegabytes() {
    return readMegabytes("VmRSS:");
}

double getPeakResidentMegabytes() {
    return readMegabytes("VmHWM:");
}

}  // namespace host
