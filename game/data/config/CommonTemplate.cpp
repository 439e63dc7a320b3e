/*
 * Supplies the table of common settings with rows in the current language. A lookup through
 * `valueOf` makes the table call `InitData`, which hands over `makeRows` to be run only if the
 * language has changed since the last build.
 */
#include "game/data/config/CommonTemplate.h"

#include "BuildSettings.h"

namespace hollimo {
namespace {

std::vector<CommonTemplate> makeRows() {
    // Chinese has its own texts and store links, and every other language gets the English ones.
    const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == LanguageType::Chinese;
    const std::string feedbackSubject =
        chinese ? "关于 Hollimo（安卓版） 的一些反馈 V" : "Feedback about Hollimo! (Android) V";
    // The e-mail rows pack several fields into one value with "|" between them, so a text must not
    // contain that sign itself.
    return {
        {"Google:THIS_APP_ID", settings::kAppId},
        {"Google:THIS_APP_STORE_URL", chinese ? settings::kStoreUrlChinese : settings::kStoreUrl},
        {"Google:THIS_APP_STORE_URL_LONG", chinese ? settings::kStoreWebUrlChinese : settings::kStoreWebUrl},
        {"Google:GOOGLE_ADS_ID", settings::kBannerAdId},
        {"Google:GOOGLE_ADS_ID_INTERSTITIAL", settings::kInterstitialAdId},
        // Recipient and subject; the app's version is appended.
        {"Google:EMAIL_FEEDBACK", settings::kFeedbackAddress + ('|' + feedbackSubject)},
        // No recipient, the subject and the body; "%s" becomes the web store's link.
        {"Google:EMAIL_SHARE", chinese ? "|Hollimo!|给你推荐一款超赞的应用——Hollimo！\n\n"
                                         "它可是目前最好玩的儿童游戏哟。\n\n"
                                         "这是 Hollimo 的链接地址： %s|"
                                       : "|Hollimo!|Look at the best app for you! \n\n"
                                         "It's the funnest game for kids.\n\n"
                                         "Here is a link to Hollimo: %s|"},
    };
}

}  // namespace

void CommonTemplate::InitData() {
    ConfigDataTemplate<CommonTemplate>::rebuildIfStale(makeRows);
}

std::string CommonTemplate::valueOf(const std::string& key) {
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem(key);
    // Returns a copy, which stays valid when a change of language clears the table and its rows.
    return row ? row->Value : std::string();
}

}  // namespace hollimo
