#pragma once

#include <cstdint>

namespace engine {

/// The engine's random numbers, for its own thread. Until it is seeded, the generator seeds itself from the clock.
void seedRandom(uint64_t seed);

/// Uniform in the closed range; the ends may come in either order.
int randomBetween(int min, int max);
/// Uniform in [0, 1).
float randomUnit();
/// Uniform in [min, max).
float randomFloat(float min, float max);

}  // namespace engine
