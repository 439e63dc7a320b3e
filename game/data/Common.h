#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "framework/Namespace.h"
#include "game/data/GameNumber.h"
#include "game/data/sound/ZVAudioControllerT.h"

namespace hollimo {

enum class KVChartboostLocation;

/// The services that every page uses: sound by id, page names, the banner and the interstitials.
class Common {
public:
    Common() = delete;

    static ZVAudioControllerT<SoundTemplate> sound;
    /// Preloads the sounds of the group "Common".
    static void loadCommonEffect();

    /// "Main" for the houses, a name for each test page, else "P" and the number in three digits.
    static std::string getGameName(GameNumber number);
    /// The other way round: "Main" is 8, "P021" is 21.
    static int getGameNumber(const std::string& name);

    /// Shows the banner at the top or the bottom, unless ads are switched off.
    static void showAds(bool top);
    /// Shows it where it was last.
    static void showAds();
    static Size getAdsSize();

    /// Interstitials.
    static void showChartBoost(KVChartboostLocation location, bool force, bool override);
    static void showChartBoostOnPlayButton(bool flag);
};

}  // namespace hollimo
