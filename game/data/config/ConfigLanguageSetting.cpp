/*
 * Decides which language the game uses: the saved choice if there is one, else the device's
 * language, else English. The choice is read once, when the shared object is first asked for, and
 * is then held in memory until it is changed or the object is released. Setting tables notice a
 * change by themselves, as they compare the language's name at each lookup.
 */
#include "game/data/config/ConfigLanguageSetting.h"

#include "engine/core/Device.h"
#include "engine/io/KeyValueStore.h"

namespace hollimo {
namespace {

constexpr const char* kLanguageKey = "LanguageType";
// Stands for no saved choice. It is never written here, so without a choice the device's language
// is looked up anew for each new object.
constexpr int kFollowDevice = -1;

struct Language {
    LanguageType type;
    const char* name;
    const char* deviceCode;
};

constexpr Language kLanguages[] = {
    {LanguageType::English, "English", "en"},       {LanguageType::Chinese, "Chinese", "zh"},
    {LanguageType::French, "French", "fr"},         {LanguageType::Italian, "Italian", "it"},
    {LanguageType::German, "German", "de"},         {LanguageType::Spanish, "Spanish", "es"},
    {LanguageType::Russian, "Russian", "ru"},       {LanguageType::Korean, "Korean", "ko"},
    {LanguageType::Japanese, "Japanese", "ja"},     {LanguageType::Hungarian, "Hungarian", "hu"},
    {LanguageType::Portuguese, "Portuguese", "pt"}, {LanguageType::Arabic, "Arabic", "ar"},
};

LanguageType findDeviceLanguage() {
    const std::string code = getDeviceLanguage();
    for (const Language& known : kLanguages) {
        // Needs the exact code: "zh" finds Chinese, while a longer form such as "zh-CN" would fall
        // through to English.
        if (known.deviceCode == code) return known.type;
    }
    return LanguageType::English;
}

}  // namespace

std::unique_ptr<ConfigLanguageSetting> ConfigLanguageSetting::s_pInstance;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) {
        s_pInstance = std::make_unique<ConfigLanguageSetting>();
        // Must run before the pointer is handed out, since it is what fills in the current
        // language.
        s_pInstance->queryUsedLanguage();
    }
    return s_pInstance.get();
}

// Pointers from `instance()` are dead after this. The next call makes a new object, which reads
// the saved choice again.
void ConfigLanguageSetting::release() {
    s_pInstance.reset();
}

std::string ConfigLanguageSetting::calcLanguageName(LanguageType language) {
    for (const Language& known : kLanguages) {
        if (known.type == language) return known.name;
    }
    return "Default";
}

int ConfigLanguageSetting::queryUsedLanguage() {
    const int saved = KeyValueStore::instance().getInt(kLanguageKey, kFollowDevice);
    // The saved number is cast without a range check, and `calcLanguageName` answers "Default" for
    // one that isn't in the table.
    m_curLanguage = saved == kFollowDevice ? findDeviceLanguage() : static_cast<LanguageType>(saved);
    return static_cast<int>(m_curLanguage);
}

void ConfigLanguageSetting::setCurLanguage(LanguageType language) {
    m_curLanguage = language;
    KeyValueStore::instance().setInt(kLanguageKey, static_cast<int>(language));
    KeyValueStore::instance().flush();
}

}  // namespace hollimo
