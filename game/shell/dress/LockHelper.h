#pragma once

#include "game/data/config/ConfigDataTemplate.h"
#include "game/data/config/LockTemplate.h"

namespace hollimo {

/// Tells which level opens an item.
class LockHelper {
public:
    /// An item that the table doesn't know is open from the start.
    static int getLvLock(const std::string& key) {
        const LockTemplate* row = ConfigDataTemplate<LockTemplate>::Tem(key);
        return row ? row->Level : 1;
    }
};

}  // namespace hollimo
