#include <cstdio>

#include <benchmark/benchmark.h>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/headless/HeadlessView.h"
#include "tools/bench/Comparison.h"

/// Runs the cases of this folder, each a file that registers itself, on one headless screen.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    host::HeadlessView::simulateClock(1);
    host::HeadlessView view;
    if (!view.open(host::kBenchScreen)) {
        std::fputs("hollimo-bench: OpenGL ES 2.0 is not available.\n", stderr);
        return 1;
    }
    engine::View::instance().setDesignSize(host::kBenchScreen);
    benchmark::RunSpecifiedBenchmarks();
    engine::Director::instance().shutDown();
    return 0;
}
