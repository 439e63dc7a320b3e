#pragma once

#include "engine/scene/Node.h"
#include "framework/nodes/KVBase.h"

namespace hollimo {

/// One entry of a scroll layer: a framework node, whose tag is its index, and the size of its cell in the strip.
class KVScrollItem : public Ref {
public:
    bool init(KVBase* content, float cellWidth, float cellHeight);
    /// A sprite for each file that loads, in a cell of its own scaled size.
    static std::vector<RefPtr<KVScrollItem>> createFromFiles(const std::vector<std::string>& files, float x, float y,
                                                             float scale);

    KVBase* getContentBase() const { return KVBase::convertToKVBase(m_node); }
    Node* getContentNode() const { return m_node; }
    Size getCellSize() const { return m_cell; }

private:
    RefPtr<Node> m_node;
    Size m_cell;
};

using KVScrollItems = std::vector<RefPtr<KVScrollItem>>;

}  // namespace hollimo
