#pragma once

#include <vector>

#include "tools/bench/Comparison.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/RawGl.h"

namespace host {

/// How a page's frames are run and reported.
struct FrameLogSettings {
    /// Paint one frame in so many.
    int paintEvery = 4;
    /// Also print the figures of every step, to show what is dear and when.
    bool everyStep = false;
};

/// Runs a page's frames and keeps their times. Some are painted, each right after a frame of raw GL; the others show
/// what updating and walking the scene costs. A step is two seconds of play.
class FrameLog {
public:
    explicit FrameLog(FrameLogSettings settings) : m_settings(settings) {}

    void runFrame();
    /// Prints the budgets of a frame, each for the step that comes closest to it.
    void report() const;

private:
    struct Times {
        void add(Duration duration);

        std::vector<double> real, processor, thread;
    };

    struct Step {
        /// The median painted frame in raw layers, by real or by processor time.
        double getLayers(std::vector<double> Times::*clock) const;

        Times raw, painted, unpainted;
    };

    void reportPainting() const;
    void printSteps() const;

    RawGl m_raw{*RawGl::makeTranslucentPicture(kBenchScreen)};
    FrameLogSettings m_settings;
    int m_frameCount = 0;
    int m_mostDrawCalls = 0;
    std::vector<Step> m_steps;
    Step m_current;
};

}  // namespace host
