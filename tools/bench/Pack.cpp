/*
 * Bakes the resource pack in a temporary folder and times it twice: from nothing, and again after
 * one colour in one source file was changed. Both runs write to the same output folder, so the
 * second one finds what the first has left there. The size is taken between the two.
 */
#include "tools/bench/Pack.h"

#include <filesystem>

#include "engine/io/FileUtils.h"
#include "tests/support/Process.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Report.h"

namespace host {
namespace {

void measureBake(const TemporaryFolder& folder, const std::string& what, double budgetSeconds) {
    // The paths stand in single quotes so that spaces in them do not split the command. A path
    // with a single quote in it would break it.
    const std::string command =
        "/usr/bin/python3 '" + folder.path("assets/bake.py") + "' --out '" + folder.path("pack") + "'";
    bool baked = false;
    // Waiting for the exit status is part of the timed work. The bake runs in a process of its
    // own, whose work the processor clock of this one does not count, so the real time is
    // reported.
    const Duration time = measure([&] { baked = Process(command).waitForStatus() == 0; });
    baked ? reportBudget(what, time.real / 1000, budgetSeconds) : reportFailure("the pack could not be baked");
}

double getMegabytes(const std::string& folder) {
    uintmax_t bytes = 0;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty range instead of an
    // exception, and the size is 0.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / (1024 * 1024);
}

bool changeAColor(const std::string& file) {
    constexpr std::string_view kColor = "WHITE";
    std::string source = engine::FileUtils::instance().getStringFromFile(file);
    const size_t place = source.find(kColor);
    // Without the word nothing is written, and measurePack() stops there, since a second bake of
    // unchanged sources would not show the cost of a change.
    if (place == std::string::npos) return false;
    source.replace(place, kColor.size(), "SAND");
    return engine::FileUtils::writeDataToFile(engine::asBytes(source), file);
}

}  // namespace

void measurePack() {
    const TemporaryFolder folder;
    std::error_code error;
    // The change below is made in this copy, so the real sources stay as they are.
    std::filesystem::copy(HOLLIMO_ASSET_SOURCES, folder.path("assets"), std::filesystem::copy_options::recursive,
                          error);
    measureBake(folder, "baked from nothing, s", 90);
    reportBudget("size, MB", getMegabytes(folder.path("pack")), 40);
    if (!changeAColor(folder.path("assets/house/poppy.py"))) return reportFailure("there was no colour to change");
    measureBake(folder, "baked after one change, s", 5);
}

}  // namespace host
