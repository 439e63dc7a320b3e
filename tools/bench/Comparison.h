#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "engine/core/Geometry.h"

namespace host {

inline constexpr engine::Size kBenchScreen{1363, 768};

/// Runs frames of the running scene in turn with `drawRawFrame`, so that both suffer alike from whatever else the
/// machine does. Reports the engine's time, its draw calls, and its median and 99th percentile over the raw median.
void compareWithRawGl(benchmark::State& state, const std::function<void()>& drawRawFrame);

/// The settings of a case that is measured in frames: `BENCHMARK(myCase)->Apply(inFrames)`.
void inFrames(benchmark::internal::Benchmark* benchmark);

}  // namespace host
