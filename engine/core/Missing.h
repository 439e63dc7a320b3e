#pragma once

#include <string>
#include <vector>

namespace engine {

/// Notes that a file, skin, animation or timeline was asked for and doesn't exist. Logs nothing; any thread may call.
void reportMissing(const std::string& what);

/// All that has been reported so far, sorted, each once.
std::vector<std::string> getMissing();

}  // namespace engine
