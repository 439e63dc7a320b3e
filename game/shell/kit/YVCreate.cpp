/*
 * Builds nodes that take their size, place or z order from another node, and hangs them in the
 * tree before returning them. Both forms of layerColor_by_node end in layerColor_by_rect, which
 * gives null without a parent. A render texture is returned even when the node has no parent, and
 * then it is attached to nothing.
 */
#include "game/shell/kit/YVCreate.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {

RenderTexture* YVCreate::renderTexture_by_node(Node* node, bool atOrigin) {
    auto* texture = node ? create<RenderTexture>(node->getContentSize()) : nullptr;
    if (!texture) return nullptr;
    const Vec2 anchor = YVNode::placing_anchor(node);
    texture->setAnchorPoint(anchor);
    // The box's corner falls on the parent's origin when the position equals the anchor's share of
    // the size: 200 by 100 with anchor (0.5, 0.5) gives (100, 50).
    texture->setPosition(atOrigin ? node->getContentSize().toVec2().scaled(anchor) : node->getPosition());
    if (node->getParent()) node->getParent()->addChild(texture, node->getLocalZOrder());
    return texture;
}

ColorLayer* YVCreate::layerColor_by_node(Node* node, Color4B color, bool asChild) {
    if (!node) return nullptr;
    if (asChild) return layerColor_by_rect(node, {{}, node->getContentSize()}, 0, color);

    const Rect place{node->getPosition(), node->getContentSize()};
    ColorLayer* layer = layerColor_by_rect(node->getParent(), place, node->getLocalZOrder() + 1, color);
    // The node's position is where its anchor lies, so the layer has to be placed by the same
    // anchor or it would be shifted off the node.
    if (layer && !node->isIgnoreAnchorPointForPosition()) {
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(node->getAnchorPoint());
    }
    return layer;
}

ColorLayer* YVCreate::layerColor_by_rect(Node* parent, const Rect& rect, int z, Color4B color) {
    if (!parent) return nullptr;
    auto* layer = create<ColorLayer>(color, rect.size);
    layer->setPosition(rect.origin);
    parent->addChild(layer, z);
    return layer;
}

Node* YVCreate::nullNode(Node* parent) {
    if (!parent) return nullptr;
    auto* holder = create<Node>();
    holder->setVisible(false);
    parent->addChild(holder);
    return holder;
}

}  // namespace hollimo
