/*
 * Measures the subjects chosen on the command line, each in a forked process, and returns 0 only
 * if all of them hold. listSubjects() ties each name to a function, main() parses the options and
 * walks the list, and measureApart() runs one entry in a child and gets its verdict back as an
 * exit status.
 */
#include <cstdio>
#include <functional>

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/headless/HeadlessView.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/Pack.h"
#include "tools/bench/Report.h"
#include "tools/bench/Tour.h"

using namespace host;
using hollimo::GameNumber;

namespace {

constexpr std::pair<const char*, GameNumber> kPages[] = {
    {"salon", GameNumber::HairSalon},     {"race", GameNumber::ScooterRace}, {"photo", GameNumber::PhotoShow},
    {"poster", GameNumber::PosterStudio}, {"magic", GameNumber::MagicShow},  {"gems", GameNumber::MatchThree},
    {"dress", GameNumber::Dress},         {"houses", GameNumber::Houses},    {"test1", GameNumber::YVTest},
    {"test2", GameNumber::QRTTest},       {"test3", GameNumber::GNTest}};

struct Subject {
    std::string name;
    std::function<void()> measure;
};

/// Runs the cases of this folder, each a file that registers itself, on one headless screen.
void measureEngine() {
    HeadlessView::simulateClock(1);
    HeadlessView view;
    if (!view.open(kBenchScreen)) return reportFailure("OpenGL ES 2.0 is not available");
    engine::View::instance().setDesignSize(kBenchScreen);
    benchmark::RunSpecifiedBenchmarks();
    // The view is destroyed at the end of this method, so the Director is shut down while the view
    // is still there.
    engine::Director::instance().shutDown();
}

std::vector<Subject> listSubjects(const FrameLogSettings& frames) {
    std::vector<Subject> subjects{{"engine", measureEngine}};
    for (const auto& page : kPages) {
        // The settings are captured by reference. main() builds the list before it parses the
        // options, and the values parsed later are still seen here. The settings therefore have to
        // outlive the subjects.
        subjects.push_back({page.first, [&] { Tour().measurePage(page.second, frames); }});
    }
    subjects.push_back({"trips", [] { Tour().measureRoundTrips(); }});
    subjects.push_back({"pack", measurePack});
    return subjects;
}

/// In a process of its own, so that it meets a fresh game and its memory is its own. True when its budgets hold.
bool measureApart(const Subject& subject) {
    std::printf("%s\n", subject.name.c_str());
    // The child gets a copy of the output buffers. Text left in them would be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        subject.measure();
        // The child's verdict is in its own memory, so it can reach the parent only through the
        // exit status.
        std::exit(haveAllBudgetsHeld() ? 0 : 1);
    }
    int status = 1;
    // A child ended by a signal is caught by WIFEXITED. A failed fork is caught too: child is -1,
    // waitpid() also gives -1 as there is nothing to wait for, and status keeps its 1, which does
    // not stand for a normal exit.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) reportFailure("its process died");
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    FrameLogSettings frames;
    const std::vector<Subject> subjects = listSubjects(frames);
    std::vector<std::string> names;
    names.reserve(subjects.size());
    // The names start out with all subjects, so that without arguments everything is measured.
    for (const Subject& subject : subjects) names.push_back(subject.name);

    CLI::App options("Measures the game against its budgets. Run it on an idle machine.");
    options.add_option("subjects", names, "What to measure; by default everything")->check(CLI::IsMember(names));
    // At least 2, because painting each frame would leave no unpainted ones to time.
    options.add_option("--paint-every", frames.paintEvery, "Paint one frame in so many")->check(CLI::Range(2, 60));
    options.add_flag("--steps", frames.everyStep, "Print the figures of every two seconds of a page");
    options.allow_extras()->footer("The engine's cases also take the --benchmark_... options of Google Benchmark.");
    CLI11_PARSE(options, argc, argv);
    // Options unknown to the parser were let through for this call. It comes before the fork, so
    // the child's benchmarks run with them.
    benchmark::Initialize(&argc, argv);

    bool allHeld = true;
    for (const Subject& subject : subjects) {
        // The call stands to the left of &&, so the remaining subjects are measured even after a
        // miss. They run in the order of the list, and a name given twice is measured once.
        if (std::ranges::count(names, subject.name) > 0) allHeld = measureApart(subject) && allHeld;
    }
    std::puts(allHeld ? "All budgets hold." : "Not all budgets hold.");
    return allHeld ? 0 : 1;
}
