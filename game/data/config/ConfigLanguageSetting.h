#pragma once

#include <memory>
#include <string>

#include "framework/Namespace.h"

namespace hollimo {

/// The numbers are saved with the settings and must not change.
enum class LanguageType {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
};

/// The language that the tables are built for: the saved choice, or else the device's.
class ConfigLanguageSetting {
public:
    static ConfigLanguageSetting* instance();
    /// Drops the shared object; the next `instance` reads the store again.
    static void release();

    /// "English", "Chinese"...; "Default" for a number without a name.
    static std::string calcLanguageName(LanguageType language);

    /// Reads the setting again and answers the language's number.
    int queryUsedLanguage();
    LanguageType getCurLanguage() const { return m_curLanguage; }
    std::string getCurLanguageName() const { return calcLanguageName(m_curLanguage); }
    /// Saves the choice at once.
    void setCurLanguage(LanguageType language);

private:
    static std::unique_ptr<ConfigLanguageSetting> s_pInstance;

    LanguageType m_curLanguage = LanguageType::English;
};

}  // namespace hollimo
