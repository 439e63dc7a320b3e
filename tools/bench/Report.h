#pragma once

#include <string>

namespace host {

/// Prints a figure beside the most that it may be, with the verdict.
void reportBudget(const std::string& what, double figure, double budget, const std::string& remark = {});
/// Prints that something could not be measured, which counts as a miss.
void reportFailure(const std::string& what);
bool haveAllBudgetsHeld();

}  // namespace host
