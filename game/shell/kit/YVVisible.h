#pragma once

#include "game/shell/kit/YVGet.h"

namespace hollimo {

/// Shows or hides a layout's part, a node's child, or a child of a layout's part, by name; false when there is none.
class YVVisible {
public:
    YVVisible() = delete;

    static bool node(std::string_view name, const KVLayerJson* layout, bool visible) {
        return layout && set(layout->getSubNode(name), visible);
    }
    static bool node(std::string_view name, const Node* parent, bool visible) {
        return set(YVGet::node(name, parent), visible);
    }
    static bool node(std::string_view name, std::string_view partName, const KVLayerJson* layout, bool visible) {
        return set(YVGet::child(name, partName, layout), visible);
    }

private:
    static bool set(Node* found, bool visible) {
        if (found) found->setVisible(visible);
        return found != nullptr;
    }
};

}  // namespace hollimo
