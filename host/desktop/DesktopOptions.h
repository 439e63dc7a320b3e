#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace host {

/// What the command line asks of the desktop program.
struct DesktopOptions {
    /// Empty for the game's own size, or as much of it as the screen has room for.
    engine::Size windowSize;
    bool fullscreen = false;
    bool verbose = false;
    std::string dataFolder;
    std::string assetsFolder;

    /// Gives the status to end with when there is nothing to start: after the help, or a sentence on a bad option.
    std::optional<int> parse(int argc, char** argv);
};

}  // namespace host
