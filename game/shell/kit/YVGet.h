#pragma once

#include <span>
#include <string_view>

#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"

namespace hollimo {

/// Children by name. What is absent, of another class, or asked of a missing parent gives null or the zero point.
class YVGet {
public:
    YVGet() = delete;

    static constexpr int kNoZOrder = -2;

    static Node* node(std::string_view name, const Node* parent);
    static Label* label(std::string_view name, const Node* parent);
    static Sprite* sprite(std::string_view name, const Node* parent);
    static Layer* layer(std::string_view name, const Node* parent);
    static KVSprite* kv_sprite(std::string_view name, const Node* parent);
    static KVLayer* kv_layer(std::string_view name, const Node* parent);
    static KVSkeletonAnimation* kv_skeleton(std::string_view name, const Node* parent);
    static KVButton* kv_button(std::string_view name, const Node* parent);

    /// Walks down a path of names: `YVGet::child<KVSprite>(bar, {"item", "icon"})`.
    template <class T = Node>
    static T* child(Node* parent, std::initializer_list<std::string_view> path) {
        for (const std::string_view name : path) parent = node(name, parent);
        return dynamic_cast<T*>(parent);
    }
    /// A child of a layout's part.
    template <class T = Node>
    static T* child(std::string_view name, std::string_view partName, const KVLayerJson* layout) {
        return layout ? child<T>(layout->getSubNode(partName), {name}) : nullptr;
    }

    /// Walks down a path of names that is written "bar/item/icon".
    static Node* atPath(Node* parent, std::string_view path);
    /// Whether the layout has a node at each of the paths; logs the first that it lacks.
    static bool hasParts(KVLayerJson* layout, std::span<const char* const> paths);

    /// The child's position in the world. The forms with `out` leave it alone and answer false when there is no child.
    static bool child_WPos(std::string_view name, const Node* parent, Vec2& out);
    static Vec2 child_WPos(std::string_view name, const Node* parent);
    /// The child's position in the other node's parent space.
    static bool child_pos_to_node(std::string_view name, const Node* parent, const Node* other, Vec2& out);
    static Vec2 child_pos_to_node(std::string_view name, const Node* parent, const Node* other);

    /// The highest or lowest local z among the children; `kNoZOrder` without any.
    static int children_limit_zoder(const Node* parent, bool max);
};

}  // namespace hollimo
