#include "tools/bench/Comparison.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/Renderer.h"
#include "host/headless/HeadlessView.h"

namespace host {
namespace {

constexpr int kFrames = 300;
/// Shaders are compiled in these.
constexpr int kWarmUpFrames = 5;

double measureSeconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double findPercentile(std::vector<double> samples, size_t percent) {
    const auto wanted = samples.begin() + static_cast<ptrdiff_t>((samples.size() - 1) * percent / 100);
    std::ranges::nth_element(samples, wanted);
    return *wanted;
}

}  // namespace

void compareWithRawGl(benchmark::State& state, const std::function<void()>& drawRawFrame) {
    const auto drawFrame = [] { HeadlessView::runFrame(true); };
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        drawFrame();
        drawRawFrame();
    }

    std::vector<double> ours, raw;
    while (state.KeepRunning()) {
        raw.push_back(measureSeconds(drawRawFrame));
        ours.push_back(measureSeconds(drawFrame));
        state.SetIterationTime(ours.back());
    }

    const double rawMedian = findPercentile(raw, 50);
    state.counters["rawMs"] = rawMedian * 1000;
    state.counters["median/raw"] = findPercentile(ours, 50) / rawMedian;
    state.counters["p99/raw"] = findPercentile(ours, 99) / rawMedian;
    state.counters["drawCalls"] = engine::Renderer::instance().getDrawCalls();
}

void inFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace host
