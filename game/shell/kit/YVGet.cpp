/*
 * Looks up children by name and turns the result into a typed pointer, a position or a z order.
 * The typed getters, the path walk and the position queries go through node(), which answers null
 * for a null parent, so a miss passes through them without a check at each step. Positions are
 * then worked out by YVNode.
 */
#include "game/shell/kit/YVGet.h"

#include "engine/core/Split.h"
#include "engine/text/Label.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVButton.h"
#include "game/shell/kit/RequiredParts.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {

Node* YVGet::node(std::string_view name, const Node* parent) {
    return parent ? parent->getChildByName(name) : nullptr;
}

Label* YVGet::label(std::string_view name, const Node* parent) {
    // A child that has the name but another class gives null too, so a null here doesn't prove
    // that the name is free.
    return dynamic_cast<Label*>(node(name, parent));
}

Sprite* YVGet::sprite(std::string_view name, const Node* parent) {
    return dynamic_cast<Sprite*>(node(name, parent));
}

Layer* YVGet::layer(std::string_view name, const Node* parent) {
    return dynamic_cast<Layer*>(node(name, parent));
}

KVSprite* YVGet::kv_sprite(std::string_view name, const Node* parent) {
    return dynamic_cast<KVSprite*>(node(name, parent));
}

KVLayer* YVGet::kv_layer(std::string_view name, const Node* parent) {
    return dynamic_cast<KVLayer*>(node(name, parent));
}

KVSkeletonAnimation* YVGet::kv_skeleton(std::string_view name, const Node* parent) {
    return dynamic_cast<KVSkeletonAnimation*>(node(name, parent));
}

KVButton* YVGet::kv_button(std::string_view name, const Node* parent) {
    return dynamic_cast<KVButton*>(node(name, parent));
}

Node* YVGet::atPath(Node* parent, std::string_view path) {
    // Each child found becomes the parent of the next search. Once a name is missing, parent is
    // null and the remaining names keep it null.
    for (const std::string_view name : splitAt(path, '/')) parent = node(name, parent);
    return parent;
}

bool YVGet::hasParts(KVLayerJson* layout, std::span<const char* const> paths) {
    RequiredParts parts(layout);
    // The result of each search is left unused here; the parts object keeps the tally and
    // areAllThere() gives the verdict.
    for (const char* path : paths) parts.find(path);
    return parts.areAllThere();
}

bool YVGet::child_WPos(std::string_view name, const Node* parent, Vec2& out) {
    const Node* found = node(name, parent);
    if (found) out = YVNode::world_pos(found);
    return found != nullptr;
}

Vec2 YVGet::child_WPos(std::string_view name, const Node* parent) {
    // A missing child gives the zero point, which a real child may also have; use the form with
    // `out` where the difference matters.
    return YVNode::world_pos(node(name, parent));
}

bool YVGet::child_pos_to_node(std::string_view name, const Node* parent, const Node* other, Vec2& out) {
    const Node* found = node(name, parent);
    // The final false asks for the other node's parent space, so the point can be passed straight
    // to other->setPosition().
    if (found) out = YVNode::pos_to_other(found, other, false);
    return found != nullptr;
}

Vec2 YVGet::child_pos_to_node(std::string_view name, const Node* parent, const Node* other) {
    return YVNode::pos_to_other(node(name, parent), other, false);
}

int YVGet::children_limit_zoder(const Node* parent, bool max) {
    // With no children minmax_element would return the end iterator, which must not be
    // dereferenced below.
    if (!parent || parent->getChildren().empty()) return kNoZOrder;
    const auto isLower = [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); };
    const auto [lowest, highest] =
        std::minmax_element(parent->getChildren().begin(), parent->getChildren().end(), isLower);
    return (max ? *highest : *lowest)->getLocalZOrder();
}

}  // namespace hollimo
