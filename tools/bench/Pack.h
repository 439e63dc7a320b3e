#pragma once

namespace host {

/// Bakes a copy of the pack's sources from nothing and after a change, and prints the budgets of the resource pack.
void measurePack();

}  // namespace host
