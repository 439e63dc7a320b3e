#pragma once

#include <string_view>

#include "game/shell/kit/YVGet.h"

namespace hollimo {

/// Looks up the nodes that a page can't do without, so that its `init` asks only once whether any is missing.
///
///     RequiredParts parts(getLayout());
///     m_bar = parts.find("bar");
///     m_icon = parts.find<KVSprite>(m_bar, "item/icon");
///     if (!parts.areAllThere()) return false;
class RequiredParts {
public:
    explicit RequiredParts(KVLayerJson* layout) : m_layout(layout) {}

    /// Null when the node is absent or of another class, or the parent is null. The first of these is logged.
    template <class T = Node>
    T* find(Node* parent, std::string_view path) {
        T* part = dynamic_cast<T*>(YVGet::atPath(parent, path));
        if (!part) noteMissing(path);
        return part;
    }
    /// From the top of the layout.
    template <class T = Node>
    T* find(std::string_view path) {
        return find<T>(m_layout, path);
    }

    bool areAllThere() const { return m_allThere; }

private:
    void noteMissing(std::string_view path);

    KVLayerJson* m_layout;
    bool m_allThere = true;
};

}  // namespace hollimo
