#pragma once

#include "engine/core/Geometry.h"
#include "framework/Namespace.h"

namespace engine {
class Node;
struct Touch;
}  // namespace engine

namespace hollimo {

class KVBase;
class KVSkeletonAnimation;
struct KVTouchEvent;

/// Coordinates and placement. A node's "own space" is that of its children, its "parent space" that of its position;
/// the `in...` flags choose the first. A missing node gives the zero point, or changes nothing.
class YVNode {
public:
    YVNode() = delete;

    static constexpr Size kDesignSize{1363, 768};
    static constexpr float kNoPosition = -9999;

    // Points of a node

    /// The fractions are clamped to 0..1.
    static Vec2 size_to_vec2(const Node* node, float fx, float fy);
    static Vec2 size_to_vec2(Size size, float fx, float fy);
    static Vec2 size_to_vec2_by_anchor(const Node* node);
    static Vec2 random_vec2_in_parent_rect(const Node* node);

    // Between spaces

    static Vec2 world_pos(const Node* node);
    static Vec2 world_pos_by_point(const Node* node, float x, float y, bool inNode);
    static Vec2 world_pos_by_vec2(const Node* node, Vec2 point, bool inNode);
    static Vec2 world_pos_by_percentage(const Node* node, float fx, float fy);
    static Vec2 saved_pos_world(const KVBase* base);
    static Vec2 world_to_node(const Node* node, Vec2 worldPoint, bool inNode);
    static Vec2 pos_to_other(const Node* node, const Node* other, bool inOther);
    static Vec2 pos_to_other(const Node* node, const Node* other, Vec2 point, bool pointInNode, bool inOther);
    static Vec2 self_pos_to_other(const Node* node, const Node* other, float fx, float fy, bool inOther);
    /// The finger in the node's parent space, and from there in the world.
    static Vec2 touch_Pos(const Node* node, const Touch* touch);
    static Vec2 touch_WPos(const Node* node, const Touch* touch);
    static Vec2 touch_WPos(const Node* node, const KVTouchEvent* event);

    // Boxes and the screen

    /// The lowest or highest corner of the node's box in the world; (-1, -1) without a node or a parent.
    static Vec2 get_lim_world_pos(Node* node, bool max);
    static Vec2 get_lim_world_pos(Node* node, float fx, float fy);
    static bool is_node_in_node(Node* inner, Node* outer);
    static Vec2 get_skeleton_root_and_mid_distance(KVSkeletonAnimation* skeleton);
    /// The near or far edge of the screen along one axis of the parent space; `kNoPosition` without a node.
    static float get_out_screen_pos(const Node* node, bool horizontal, bool far);
    /// How far the screen's upper right corner lies from the design's.
    static Vec2 get_json_animation_offset();

    // Placing

    static void in_screen_percentage(Node* node, float fraction, bool horizontal);
    static void in_parent_percentage(Node* node, float fraction, bool horizontal);
    static void pos_offset(Node* node, float distance, bool horizontal);
    static void pos_offset(Node* node, Vec2 offset);
    static void pos_offset(Node* node, float dx, float dy);
    static void random_pos_in_parent_rect(Node* node);
    static void follow_by_world_pos(Node* node, Vec2 worldPoint);
    /// Keeps the follower as far from the leader as their saved positions are.
    static void follow_other_by_saved_pos(const KVBase* leader, KVBase* follower);
    static void exchange_positon(Node* a, Node* b);
    /// Lays the node against an edge, a corner or the middle of the screen, within it or just beyond, plus (dx, dy).
    /// Each part of `screenAnchor` is 0, 0.5 or 1.
    static void set_pos_by_screen_anchor(Node* node, Vec2 screenAnchor, float dx, float dy, bool inside);
    /// The node stays where it is on the screen.
    static void change_anchor(Node* node, Vec2 newAnchor, Vec2 oldAnchor);

    // Properties and parents

    static void clone_normal_attribute(const Node* from, Node* to);
    static void restore_save_all_status(KVBase* base, float seconds);
    static void change_parent_without_move(Node* node, Node* newParent);
    /// The node takes its former parent's anchor, rotation, scale and place.
    static void change_parent_with_parent_properties(Node* node, Node* newParent);

    // Drawing once, between the begin and the end of a render texture, whether the node is visible or not

    /// With `toOrigin` the node's box starts at the texture's corner.
    static void visit_node(Node* node, bool toOrigin, bool withOffset = false, Vec2 offset = {});
    static void visit_node(Node* node, Vec2 position);
    static void visit_kvNode(KVBase* base, bool toOrigin);

    /// The anchor by which the node is placed: (0, 0) when it ignores its own for that.
    static Vec2 placing_anchor(const Node* node);
};

}  // namespace hollimo
