#pragma once

namespace hollimo {

/// The visible size over the design size; set at start-up.
inline float TO_SCALE_WIDTH = 1;
inline float TO_SCALE_HEIGHT = 1;

}  // namespace hollimo
