#pragma once

#include "BuildSettings.h"

namespace hollimo {

/// Developer mode: the test menu behind the more-games and parents' buttons, and traces in the log.
inline constexpr bool DEBUG_APP = settings::kDebugApp;
/// The level bar fills 25 times as fast.
inline constexpr bool DEBUG_ADD_STAR = settings::kDebugAddStar;
/// Choosing a mini-game wins it at once.
inline constexpr bool DEBUG_DIRECT_GET_GIFT = settings::kDebugDirectGetGift;
inline constexpr bool DEBUG_NO_ADS = settings::kDebugNoAds;

}  // namespace hollimo
