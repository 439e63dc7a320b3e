#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "framework/Namespace.h"

namespace engine {
class ColorLayer;
class Node;
class RenderTexture;
}  // namespace engine

namespace hollimo {

/// Makers of nodes that match another node or serve it. Each adds what it makes, and gives null for a missing node.
class YVCreate {
public:
    YVCreate() = delete;

    /// Of the node's size and beside it: at its place, or with its box at the parent's origin.
    static RenderTexture* renderTexture_by_node(Node* node, bool atOrigin);
    /// Covers the node, as its child or as the sibling just above it.
    static ColorLayer* layerColor_by_node(Node* node, Color4B color, bool asChild);
    static ColorLayer* layerColor_by_rect(Node* parent, const Rect& rect, int z, Color4B color);
    /// An invisible holder for delayed actions and helpers.
    static Node* nullNode(Node* parent);
};

}  // namespace hollimo
