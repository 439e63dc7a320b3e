#pragma once

#include "game/shell/kit/YVGet.h"

namespace hollimo {

/// Removes a layout's part, a node's child, or a child of a layout's part, by name; false when there is none.
class YVRemove {
public:
    YVRemove() = delete;

    static bool node(std::string_view name, const KVLayerJson* layout) {
        return layout && remove(layout->getSubNode(name));
    }
    static bool node(std::string_view name, const Node* parent) { return remove(YVGet::node(name, parent)); }
    static bool node(std::string_view name, std::string_view partName, const KVLayerJson* layout) {
        return remove(YVGet::child(name, partName, layout));
    }

private:
    static bool remove(Node* found) {
        if (found) found->removeFromParent();
        return found != nullptr;
    }
};

}  // namespace hollimo
