/*
 * Runs frames of the engine and of raw GL in turn and reports the engine's times as ratios to the
 * raw median. Warm-up frames of both kinds run first and are not timed. After that each pass of
 * the benchmark loop takes one sample of either kind, and the counters are worked out once the
 * loop has ended.
 */
#include "tools/bench/Comparison.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "host/headless/HeadlessView.h"
#include "tools/bench/Measuring.h"

namespace host {
namespace {

constexpr int kFrames = 300;
/// Shaders are compiled in these.
constexpr int kWarmUpFrames = 5;

}  // namespace

void compareWithRawGl(benchmark::State& state, const std::function<void()>& drawRawFrame) {
    const auto drawFrame = [] { HeadlessView::runFrame(true); };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        drawFrame();
        drawRawFrame();
    }

    std::vector<double> ours, raw;
    while (state.KeepRunning()) {
        raw.push_back(measure(drawRawFrame).real);
        ours.push_back(measure(drawFrame).real);
        // The library takes seconds and the samples are milliseconds, so 8 ms goes in as 0.008. It
        // uses this value because inFrames() asks for manual time; the raw frame of the same pass
        // is left out of it.
        state.SetIterationTime(ours.back() / 1000);
    }

    const double rawMedian = findPercentile(raw, 50);
    state.counters["rawMs"] = rawMedian;
    state.counters["median/raw"] = findPercentile(ours, 50) / rawMedian;
    state.counters["p99/raw"] = findPercentile(ours, 99) / rawMedian;
    state.counters["drawCalls"] = engine::Renderer::instance().getDrawCalls();
}

void inFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace host
