/*
 * Turns requests for banners, interstitials, the offerwall and the more-game offers into platform
 * actions, with arguments packed as comma-separated fields and design coordinates converted to
 * runtime ones. Queries go the other way: the platform answers with text, which is compared with
 * an agreed value. The disabled flag holds back showing banners, full-screen ads and
 * interstitials, but not hiding a banner, the offerwall or the more-game calls. The startup,
 * resume and play-button entry points share one interstitial counter, so a call through one of
 * them brings the next ad closer for the others too.
 */
#include "engine/io/KeyValueStore.h"
#include "framework/platform/ActionData.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr char kFirstPlayKey[] = "isFirstPlay";
constexpr int kPlayClickGapMs = 3000;
constexpr char kPlaceholderAppId[] = "debug_appid";

// Lives in memory only and is false at each start, so whoever turns ads off has to do it again in
// the next run.
bool s_adsDisabled = false;
// In design units, as showAds received it; -1 until the first call that gets past requireStarted.
int s_adsLastPosY = -1;
int s_interstitialCount = 0;

/// A negative coordinate is a placement code, and goes to the platform as it is.
int placeX(int x, KVAlignment alignment) {
    return x < 0 ? x : KVUtils::design2RuntimeX(x, alignment);
}

// Zero is an ordinary coordinate and is converted; only values below it are passed through.
int placeY(int y, KVAlignment alignment) {
    return y < 0 ? y : KVUtils::design2RuntimeY(y, alignment);
}

}  // namespace

void KVUtils::setAdsDisabled(bool disabled) {
    s_adsDisabled = disabled;
}

bool KVUtils::isAdsDisabled() {
    return s_adsDisabled;
}

void KVUtils::showAds(const std::string& adId, char sizeCode, int x, int y, int w, int h, KVAlignment alignment,
                      Size offset) {
    if (!requireStarted("showAds")) return;
    // Noted before the disabled check, so getAdsLastPosY gives the requested position even when no
    // banner is sent.
    s_adsLastPosY = y;
    if (s_adsDisabled) return;

    // A width or height of zero or less goes out unconverted, in the same way as a negative
    // coordinate. The offset loses its fraction before the conversion: 10.7 is treated as 10.
    callaction_void(PlatformAction::ShowAds, joinFields(',', sizeCode, placeX(x, alignment), placeY(y, alignment),
                                                        w > 0 ? design2RuntimeW(w) : w, h > 0 ? design2RuntimeH(h) : h,
                                                        adId, design2RuntimeW(static_cast<int>(offset.width)),
                                                        design2RuntimeH(static_cast<int>(offset.height))));
}

void KVUtils::hideAds() {
    callaction_void(PlatformAction::HideAds);
}

int KVUtils::getAdsLastPosY() {
    return s_adsLastPosY;
}

Size KVUtils::getAdsSize(char sizeCode) {
    float width = 0;
    float height = 0;
    // The platform answers in runtime units; fractions are cut off before the conversion back to
    // design units.
    parsePositionString(callaction_retstr(PlatformAction::AdsSize, toField(sizeCode)), width, height);
    return {runtime2DesignW(static_cast<int>(width)), runtime2DesignH(static_cast<int>(height))};
}

bool KVUtils::isAdsVisible() {
    return callaction_retstr(PlatformAction::IsAdsVisible) == kYes;
}

bool KVUtils::isAdsReallyVisible() {
    return callaction_retstr(PlatformAction::IsAdsReallyVisible) == kYes;
}

void KVUtils::prepareAdsFullScreen(const std::string& data) {
    if (!s_adsDisabled) callaction_void(PlatformAction::PrepareAdsFullScreen, data);
}

void KVUtils::showAdsFullScreen() {
    if (!s_adsDisabled) callaction_void(PlatformAction::ShowAdsFullScreen);
}

// Shows an ad at once if ads are enabled, and neither reads nor changes the counter.
void KVUtils::showChartboost(KVChartboostLocation location) {
    if (!s_adsDisabled) callaction_void(PlatformAction::ShowInterstitial, toField(static_cast<int>(location)));
}

void KVUtils::showChartboost(int every, bool force, bool override, KVChartboostLocation location) {
    // This return comes before the count, so calls made while ads are disabled don't bring the
    // next ad closer.
    if (s_adsDisabled && !override) return;
    // With every = 3 the first two calls raise the count to 1 and 2 and return; the third reaches
    // 3, shows the ad and starts again from 0. A forced ad restarts the count as well.
    if (++s_interstitialCount != every && !force && !override) return;
    showChartboost(location);
    s_interstitialCount = 0;
}

void KVUtils::showChartboostOnAppStartup(bool skip, bool force, bool override, int every) {
    // On the first run after installation nothing is shown or counted unless skip is set.
    if (!isFirstRunAfterInstall() && !skip) showChartboost(every, force, override, KVChartboostLocation::Startup);
}

void KVUtils::showChartboostOnAppResume(bool force, bool override, int every) {
    showChartboost(every, force, override, KVChartboostLocation::Resume);
}

void KVUtils::showChartboostOnPlayButton(bool /*unused*/, bool force, bool override, int every) {
    // A refused click ends here, so it neither uses up the free first play nor advances the
    // counter.
    if (!canClick("playClick", kPlayClickGapMs)) return;

    KeyValueStore& store = KeyValueStore::instance();
    // A missing key counts as true, so the first play on a device goes ahead without an ad and
    // isn't counted.
    if (store.getBool(kFirstPlayKey, true)) {
        store.setBool(kFirstPlayKey, false);
        // Flushed at once, so that a session that ends abruptly doesn't make the next play look
        // like the first.
        store.flush();
    } else {
        showChartboost(every, force, override, KVChartboostLocation::Startup);
    }
}

bool KVUtils::isInterstitialReady(KVChartboostLocation /*location*/) {
    // The location has no influence on the answer. Disabled ads give false without asking the
    // platform.
    return !s_adsDisabled && callaction_retstr(PlatformAction::IsInterstitialReady) == toField(true);
}

void KVUtils::setChartboostParentControlEnabled() {
    callaction_void(PlatformAction::EnableParentControl);
}

void KVUtils::showTevraCrossInterstitial() {
    callaction_void(PlatformAction::ShowCrossInterstitial);
}

void KVUtils::showOfferwall() {
    callaction_void(PlatformAction::ShowOfferwall);
}

bool KVUtils::isOfferwallReady() {
    return callaction_retstr(PlatformAction::IsOfferwallReady) == toField(true);
}

void KVUtils::checkOfferwallRewardOnStartup() {
    callaction_void(PlatformAction::CheckOfferwallReward);
}

bool KVUtils::isMoreGameEnabled() {
    // Enabled is the default: only an explicit toField(false) turns it off, whereas
    // isOfferwallReady needs an explicit toField(true).
    return callaction_retstr(PlatformAction::IsMoreGameEnabled) != toField(false);
}

void KVUtils::updateMoreGameData(const std::string& text, bool flag, const std::string& appId) {
    // The message doesn't end the call; the data still goes to the platform once requireStarted
    // agrees.
    if (appId.empty() || appId == kPlaceholderAppId) showMessage("ERROR", "please set APPID");
    if (!requireStarted("updateMoreGameData")) return;
    callaction_void(PlatformAction::UpdateMoreGameData, joinFields(',', text, flag, appId));
}

void KVUtils::setMoreGameFolder(const std::string& folder) {
    callaction_void(PlatformAction::SetMoreGameFolder, folder);
}

void KVUtils::showMoreGameButton(int x, int y, int w, int h, const std::string& appId, const std::string& link,
                                 KVAlignment alignment, char style) {
    // Only x and y may be placement codes here: the width and height are converted whatever their
    // sign, unlike in showAds.
    callaction_void(PlatformAction::ShowMoreGameButton,
                    joinFields(',', placeX(x, alignment), placeY(y, alignment), design2RuntimeW(w), design2RuntimeH(h),
                               style, appId, link));
}

void KVUtils::hideMoreGameButton() {
    callaction_void(PlatformAction::HideMoreGameButton);
}

void KVUtils::showMoreGameDialog(const std::string& appId, const std::string& link) {
    callaction_void(PlatformAction::ShowMoreGameDialog, joinFields(',', appId, link));
}

void KVUtils::setMoreGameDialogClickCallbackEnabled(bool enabled) {
    callaction_void(PlatformAction::EnableMoreGameClickCallback, toField(enabled));
}

void KVUtils::setMoreGameEventCallbackEnabled() {
    callaction_void(PlatformAction::EnableMoreGameEvents);
}

}  // namespace hollimo
