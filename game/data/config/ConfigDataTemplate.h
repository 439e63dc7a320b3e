#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/config/ConfigLanguageSetting.h"

namespace hollimo {

/// The table of the record type T, addressed by T's `Key`. It is built on first use and again after the language has
/// changed, which ends the life of every row handed out before. T's `InitData` passes its rows to `rebuildIfStale`.
template <class T>
class ConfigDataTemplate {
public:
    /// The row with that key, or null.
    static const T* Tem(const std::string& key) {
        T::InitData();
        const auto found = mapdata.find(key);
        return found == mapdata.end() ? nullptr : &found->second;
    }

    /// The rows of a group ("Common" or "Common:") in key order, with the row whose key is the group's name alone.
    static std::vector<const T*> Lis(std::string prefix) {
        T::InitData();
        if (!prefix.ends_with(':')) prefix += ':';
        std::vector<const T*> rows;
        for (const auto& [key, row] : mapdata) {
            if ((key + ':').starts_with(prefix)) rows.push_back(&row);
        }
        return rows;
    }

private:
    friend T;

    /// Of several rows with one key, the first stays.
    static void rebuildIfStale(std::vector<T> (*makeRows)()) {
        const std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
        if (language == lastLoadLanguage) return;
        lastLoadLanguage = language;
        mapdata.clear();
        for (const T& row : makeRows()) mapdata.emplace(row.Key, row);
    }

    static inline std::map<std::string, T> mapdata;
    static inline std::string lastLoadLanguage;  ///< Empty until the first build.
};

/// A table whose rows come from an XML file is held in the same way.
template <class T>
using ConfigDataTemplateXml = ConfigDataTemplate<T>;

}  // namespace hollimo
