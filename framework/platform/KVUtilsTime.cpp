/*
 * Supplies the time in milliseconds and as local date texts, random numbers, a click guard and
 * delayed calls, which are handed to KVUtilsTimer.
 */
#include <array>
#include <cstdlib>
#include <ctime>
#include <unordered_map>

#include "engine/core/Clock.h"
#include "framework/platform/KVUtils.h"
#include "framework/platform/KVUtilsTimer.h"

namespace hollimo {
namespace {

std::time_t wallSeconds() {
    return KVUtils::millisecond() / 1000;
}

std::string formatLocalTime(const char* pattern) {
    const std::time_t now = wallSeconds();
    std::tm local{};
    ::localtime_r(&now, &local);
    std::array<char, 32> text{};
    // strftime returns the length without the terminator, or 0 when the text does not fit, so that
    // case gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

}  // namespace

std::int64_t KVUtils::millisecond() {
    return Clock::nowMilliseconds();
}

std::string KVUtils::getSystemYMDHMS() {
    return formatLocalTime("%Y%m%d%H%M%S");
}

std::string KVUtils::getSystemYMD() {
    return formatLocalTime("%Y%m%d");
}

void KVUtils::randomize() {
    ::srand48(wallSeconds());
}

// lrand48 is never negative, so a positive n gives 0 to n - 1. An n of 0 is caught first, as it
// cannot be a divisor.
int KVUtils::randomInt(int n) {
    return n == 0 ? 0 : static_cast<int>(::lrand48() % n);
}

bool KVUtils::canClick(const std::string& key, std::int64_t ms) {
    static std::unordered_map<std::string, std::int64_t> s_clickTimes;

    const std::int64_t now = millisecond();
    const auto [click, isFirst] = s_clickTimes.try_emplace(key, now);
    // A refused click leaves the stored time alone, so tapping on does not prolong the wait. With
    // 500 ms and a click accepted at 1000, one at 1500 is refused and one at 1501 accepted.
    if (!isFirst && now - click->second <= ms) return false;
    click->second = now;
    return true;
}

void KVUtils::delayExecute(float seconds, std::function<void(float)> function) {
    KVUtilsTimer::delayExecute(seconds, std::move(function));
}

}  // namespace hollimo
