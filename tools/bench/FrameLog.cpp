/*
 * Times a page's frames and turns the times into budgets. The page's player calls runFrame() once
 * a frame, which collects samples in m_current and moves them to m_steps when a step is full.
 * report() reads m_steps alone, so the frames of a last, unfinished step are not counted. Painted
 * frames are expressed in raw layers, so that the figures depend less on the speed of the machine.
 */
#include "tools/bench/FrameLog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <GLES2/gl2.h>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "host/headless/HeadlessView.h"
#include "tools/bench/Report.h"

using namespace engine;

namespace host {
namespace {

constexpr int kStepSeconds = 2;
// A step is counted in frames, 2 * 60 = 120, and not by a clock, so the seconds in the report are
// play time at 60 frames a second.
constexpr int kStepFrames = kStepSeconds * 60;
/// A raw layer is a sixth of a raw frame of six.
constexpr int kRawLayers = 6;

double findMedian(const std::vector<double>& samples) {
    return findPercentile(samples, 50);
}

}  // namespace

void FrameLog::Times::add(Duration duration) {
    real.push_back(duration.real);
    processor.push_back(duration.processor);
    thread.push_back(duration.thread);
}

// The member pointer picks the clock, so one formula serves real and processor time. With medians
// of 12 ms painted and 8 ms raw the result is 12 / 8 * 6 = 9 layers.
double FrameLog::Step::getLayers(std::vector<double> Times::*clock) const {
    return findMedian(painted.*clock) / findMedian(raw.*clock) * kRawLayers;
}

void FrameLog::runFrame() {
    // Loaders and GL commands left over from the frame before have to end here, or their time
    // would be counted in the samples below.
    BackgroundWork::waitUntilIdle();
    glFinish();
    // The settings must leave both kinds of frame in a step. With 4, frames 0, 4, 8 and so on are
    // painted, 30 of the 120; with 60, the most that the command line takes, there are still two.
    if (m_frameCount % m_settings.paintEvery == 0) {
        m_current.raw.add(measure([this] { m_raw.drawLayers(kRawLayers); }));
        m_current.painted.add(measure([] { HeadlessView::runFrame(true); }));
        m_mostDrawCalls = std::max(m_mostDrawCalls, Renderer::instance().getDrawCalls());
    } else {
        m_current.unpainted.add(measure([] { HeadlessView::runFrame(false); }));
    }
    // The exchange leaves m_current empty, so the next step starts without old samples.
    if (++m_frameCount % kStepFrames == 0) m_steps.push_back(std::exchange(m_current, {}));
}

void FrameLog::report() const {
    if (m_steps.empty()) return reportFailure("the page was left within its first step");
    if (m_settings.everyStep) printSteps();
    reportPainting();
    reportBudget("draw calls", m_mostDrawCalls, 100);
    const auto findLongestUpdate = [this](std::vector<double> Times::*clock) {
        double longest = 0;
        // The median comes first and the maximum after it: one slow frame does not decide the
        // figure, but one slow step does.
        for (const Step& step : m_steps) longest = std::max(longest, findMedian(step.unpainted.*clock));
        return longest;
    };
    // An unpainted frame still waits for the painting of render targets, which this budget leaves out.
    reportBudget("update and scene walk, ms", findLongestUpdate(&Times::thread), 1,
                 format("on the engine's thread; %.2f with its waiting", findLongestUpdate(&Times::real)));
}

void FrameLog::reportPainting() const {
    // The result is dereferenced below, so there has to be at least one step. report() returns
    // early when there is none.
    const auto findBusiest = [this](auto clock) {
        return std::ranges::max_element(m_steps, {}, [clock](const Step& step) { return step.getLayers(clock); });
    };
    // The step at index 3 starts 6 s into the page. Given the end iterator, this is the length of
    // all full steps.
    const auto secondsAt = [this](auto step) { return static_cast<int>(step - m_steps.begin()) * kStepSeconds; };
    const auto busiest = findBusiest(&Times::real), dearest = findBusiest(&Times::processor);
    reportBudget("median frame, raw layers", busiest->getLayers(&Times::real), 6,
                 format("%.1f ms beside %.1f raw, %d s into %d; by processor time %.2f, %d s in",
                        findMedian(busiest->painted.real), findMedian(busiest->raw.real), secondsAt(busiest),
                        secondsAt(m_steps.end()), dearest->getLayers(&Times::processor), secondsAt(dearest)));

    // One step has too few frames for a 99th percentile.
    const auto findSlowest = [this](Times Step::*frames, std::vector<double> Times::*clock) {
        std::vector<double> layers;
        for (const Step& step : m_steps) {
            // Each time is divided by the raw layer of its own step before the steps are pooled.
            // At a raw median of 6 ms a layer is 1 ms, and a painted frame of 12 ms counts as 12
            // layers, even if the machine ran slower in another step.
            const double layer = findMedian(step.raw.*clock) / kRawLayers;
            for (const double time : step.*frames.*clock) layers.push_back(time / layer);
        }
        return findPercentile(layers, 99);
    };
    reportBudget("99th percentile, raw layers", findSlowest(&Step::painted, &Times::real), 9,
                 format("six raw layers' own is %.2f; by processor time %.2f", findSlowest(&Step::raw, &Times::real),
                        findSlowest(&Step::painted, &Times::processor)));
}

void FrameLog::printSteps() const {
    for (const Step& step : m_steps) {
        std::printf("  %3d s: %.2f raw layers, %.2f by processor time; %.1f ms beside %.1f raw, %.2f ms unpainted\n",
                    static_cast<int>(&step - m_steps.data()) * kStepSeconds, step.getLayers(&Times::real),
                    step.getLayers(&Times::processor), findMedian(step.painted.real), findMedian(step.raw.real),
                    findMedian(step.unpainted.thread));
    }
}

}  // namespace host
