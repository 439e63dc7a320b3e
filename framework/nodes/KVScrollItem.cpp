/*
 * Pairs a node with the size of its cell, and makes such pairs from picture files, leaving out
 * those that don't load.
 */
#include "framework/nodes/KVScrollItem.h"

#include "framework/nodes/KVSprite.h"

namespace hollimo {

bool KVScrollItem::init(KVBase* content, float cellWidth, float cellHeight) {
    if (!content) return false;
    m_node = content->nodeInstance();
    m_cell = {cellWidth, cellHeight};
    return true;
}

KVScrollItems KVScrollItem::createFromFiles(const std::vector<std::string>& files, float x, float y, float scale) {
    KVScrollItems items;
    for (const std::string& file : files) {
        auto* sprite = create<KVSprite>(file);
        if (!sprite) continue;
        // Counts the items made, not the files, so the indices have no gaps: if the second of
        // three files fails, the tags are 0 and 1.
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition({x, y});
        sprite->setScale(scale);
        const Size cell = sprite->getContentScaleSize();
        items.push_back(create<KVScrollItem>(sprite, cell.width, cell.height));
    }
    return items;
}

}  // namespace hollimo
