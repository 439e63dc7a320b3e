/*
 * Prints verdicts and remembers in one flag for the process whether there was a miss or a failure.
 * The flag never returns to true, so asking once at the end is enough.
 */
#include "tools/bench/Report.h"

#include <cstdio>

namespace host {
namespace {

bool s_allHeld = true;

}  // namespace

void reportBudget(const std::string& what, double figure, double budget, const std::string& remark) {
    // A figure equal to its budget holds. One that is not a number misses, because the comparison
    // is then false.
    const bool holds = figure <= budget;
    s_allHeld = s_allHeld && holds;
    std::printf("  %-36s %8.2f of %-5g %-6s %s\n", what.c_str(), figure, budget, holds ? "holds" : "MISSED",
                remark.c_str());
}

void reportFailure(const std::string& what) {
    s_allHeld = false;
    std::printf("  FAILED: %s\n", what.c_str());
}

bool haveAllBudgetsHeld() {
    return s_allHeld;
}

}  // namespace host
