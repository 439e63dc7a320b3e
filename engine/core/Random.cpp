#include "engine/core/Random.h"

#include <random>

#include "engine/core/Clock.h"

namespace engine {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 numbers(Clock::nowMicroseconds());
    return numbers;
}

}  // namespace

void seedRandom(uint64_t seed) {
    generator().seed(seed);
}

int randomBetween(int min, int max) {
    return std::uniform_int_distribution(std::min(min, max), std::max(min, max))(generator());
}

float randomUnit() {
    // As many bits as a float holds, so that rounding never gives 1.
    return static_cast<float>(generator()() >> 40) * 0x1p-24F;
}

float randomFloat(float min, float max) {
    return min + (max - min) * randomUnit();
}

}  // namespace engine
