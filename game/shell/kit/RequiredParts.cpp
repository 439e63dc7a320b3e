/*
 * Records a failed lookup for `areAllThere` and logs the layout's file with the missing path.
 */
#include "game/shell/kit/RequiredParts.h"

#include "engine/core/Log.h"

namespace hollimo {

void RequiredParts::noteMissing(std::string_view path) {
    // The exchange clears the flag and answers its old value, so only the first miss is logged.
    if (!std::exchange(m_allThere, false)) return;
    logError("%s: there is no %s", m_layout->getJsonFileName().c_str(), std::string(path).c_str());
}

}  // namespace hollimo
