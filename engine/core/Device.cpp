/*
 * Derives the language from the first locale variable that is set and not empty, from the
 * strongest to the weakest.
 */
#include "engine/core/Device.h"

#include <cstdlib>

namespace engine {

std::string getDeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // "zh_CN.UTF-8" becomes "zh", while "C" stays one letter long and so gives "en".
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

}  // namespace engine
