#pragma once

namespace engine {}

/// The framework and the game, which speak the engine's words as their own.
namespace hollimo {
using namespace engine;
}
