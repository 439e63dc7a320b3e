/*
 * Converts between page numbers and page names, holds the shared sound controller, and hands ad
 * requests to `KVUtils` with fixed size and place codes. Both name conversions try the same table
 * of exceptions first and use the numbered form for the rest. The banner's last place is asked of
 * `KVUtils` and not kept here.
 */
#include "game/data/Common.h"

#include <cstdlib>
#include <utility>

#include "framework/platform/KVUtils.h"
#include "game/data/config/CommonTemplate.h"

namespace hollimo {
namespace {

/// The pages whose name doesn't follow from their number.
constexpr std::pair<GameNumber, const char*> kPageNames[] = {
    {GameNumber::Houses, "Main"},
    {GameNumber::YVTest, "YVTest"},
    {GameNumber::QRTTest, "QRTTest"},
    {GameNumber::GNTest, "GNTest"},
};

/// The platform's codes for the banner's size and place.
constexpr char kBannerSize = 53;
constexpr int kCentred = -2;
constexpr int kAtTop = -1;
constexpr int kAtBottom = -2;

/// An interstitial is shown each time that one is asked for.
constexpr int kEveryTime = 1;

}  // namespace

ZVAudioControllerT<SoundTemplate> Common::sound;

void Common::loadCommonEffect() {
    for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis("Common")) sound.preloadOne(row->Key);
}

// The table goes first, so page 8 gives "Main" and not "P008". Page 5 isn't in it and becomes
// "P005".
std::string Common::getGameName(GameNumber number) {
    for (const auto& [page, name] : kPageNames) {
        if (page == number) return name;
    }
    return KVUtils::stringAddInt("P", toInt(number), 3);
}

int Common::getGameNumber(const std::string& name) {
    for (const auto& [page, pageName] : kPageNames) {
        if (name == pageName) return toInt(page);
    }
    // Skips the leading letter, so "P005" is read as "005" and gives 5. The test for an empty name
    // keeps the pointer from stepping past the terminator.
    return name.empty() ? 0 : std::atoi(name.c_str() + 1);
}

void Common::showAds(bool top) {
    if (KVUtils::isAdsDisabled()) return;
    KVUtils::showAds(CommonTemplate::valueOf("Google:GOOGLE_ADS_ID"), kBannerSize, kCentred, top ? kAtTop : kAtBottom,
                     0, 0, KVAlignment::Center, {0, 0});
}

void Common::showAds() {
    // Any last place other than the top code counts as the bottom.
    showAds(KVUtils::getAdsLastPosY() == kAtTop);
}

Size Common::getAdsSize() {
    return KVUtils::getAdsSize(kBannerSize);
}

void Common::showChartBoost(KVChartboostLocation location, bool force, bool override) {
    KVUtils::showChartboost(kEveryTime, force, override, location);
}

void Common::showChartBoostOnPlayButton(bool flag) {
    KVUtils::showChartboostOnPlayButton(flag, true, true, kEveryTime);
}

}  // namespace hollimo
