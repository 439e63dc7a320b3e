/*
 * Converts points between a node's own space, its parent space and the world, and builds
 * placement, reparenting and one-off drawing on those conversions. World space is the common
 * ground: a point goes up through world_pos_by_vec2 and comes down through world_to_node, so two
 * nodes need not share a parent. A node's position belongs to its parent space, so code that is
 * about to call setPosition asks for that space. Operations that move or reparent a node read the
 * places they need first, as the change would alter them.
 */
#include "game/shell/kit/YVNode.h"

#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

// Changes one coordinate and leaves the other as it was, so callers may pass a full point of which
// half is ignored.
void setAlong(Node* node, bool horizontal, Vec2 position) {
    horizontal ? node->setPositionX(position.x) : node->setPositionY(position.y);
}

// The lower left corner of the visible screen in the node's parent space, ready to be added to
// positions.
Vec2 screenOriginFor(const Node* node) {
    return YVNode::world_to_node(node, View::instance().getVisibleOrigin(), false);
}

}  // namespace

// Points of a node

Vec2 YVNode::size_to_vec2(const Node* node, float fx, float fy) {
    return node ? size_to_vec2(node->getContentSize(), fx, fy) : Vec2{};
}

Vec2 YVNode::size_to_vec2(Size size, float fx, float fy) {
    // Fractions outside 0..1 stop at the edge: a size of 200 by 100 with (0.25, 1.5) gives (50,
    // 100).
    return size.toVec2().scaled({std::clamp(fx, 0.F, 1.F), std::clamp(fy, 0.F, 1.F)});
}

Vec2 YVNode::size_to_vec2_by_anchor(const Node* node) {
    return node ? node->getAnchorPointInPoints() : Vec2{};
}

Vec2 YVNode::random_vec2_in_parent_rect(const Node* node) {
    if (!node || !node->getParent()) return {};
    const Size size = node->getParent()->getContentSize();
    // The size is cut to whole numbers first. The point is in the parent's own space, which is the
    // space of the node's position.
    return {KVUtils::randomInt(static_cast<int>(size.width)), KVUtils::randomInt(static_cast<int>(size.height))};
}

Vec2 YVNode::placing_anchor(const Node* node) {
    // Code that lines up a box must use this and not getAnchorPoint(), because a node that ignores
    // its anchor is placed by its lower left corner whatever anchor it holds.
    return !node || node->isIgnoreAnchorPointForPosition() ? Vec2{} : node->getAnchorPoint();
}

// Between spaces

Vec2 YVNode::world_pos(const Node* node) {
    return node ? world_pos_by_vec2(node, node->getPosition(), false) : Vec2{};
}

Vec2 YVNode::world_pos_by_point(const Node* node, float x, float y, bool inNode) {
    return world_pos_by_vec2(node, {x, y}, inNode);
}

Vec2 YVNode::world_pos_by_vec2(const Node* node, Vec2 point, bool inNode) {
    if (!node) return {};
    const Node* space = inNode ? node : node->getParent();
    // A node without a parent has no space above it, so its parent space counts as the world and
    // the point is returned unchanged. world_to_node mirrors this.
    return space ? space->convertToWorldSpace(point) : point;
}

Vec2 YVNode::world_pos_by_percentage(const Node* node, float fx, float fy) {
    // The fractions are not clamped as in size_to_vec2, so values beyond 0..1 give points outside
    // the box.
    return node ? node->convertToWorldSpace(node->getContentSize().toVec2().scaled({fx, fy})) : Vec2{};
}

Vec2 YVNode::saved_pos_world(const KVBase* base) {
    // The saved position is read in the space of the node's present parent, so the result follows
    // that parent when it moves.
    return base ? world_pos_by_vec2(base->nodeInstance(), base->getSavedPosition(), false) : Vec2{};
}

Vec2 YVNode::world_to_node(const Node* node, Vec2 worldPoint, bool inNode) {
    if (!node) return {};
    const Node* space = inNode ? node : node->getParent();
    return space ? space->convertToNodeSpace(worldPoint) : worldPoint;
}

Vec2 YVNode::pos_to_other(const Node* node, const Node* other, bool inOther) {
    // A null `other` also ends in the zero point, through world_to_node.
    return node ? world_to_node(other, world_pos(node), inOther) : Vec2{};
}

Vec2 YVNode::pos_to_other(const Node* node, const Node* other, Vec2 point, bool pointInNode, bool inOther) {
    return node ? world_to_node(other, world_pos_by_vec2(node, point, pointInNode), inOther) : Vec2{};
}

Vec2 YVNode::self_pos_to_other(const Node* node, const Node* other, float fx, float fy, bool inOther) {
    return node ? world_to_node(other, world_pos_by_percentage(node, fx, fy), inOther) : Vec2{};
}

Vec2 YVNode::touch_Pos(const Node* node, const Touch* touch) {
    return touch ? world_to_node(node, touch->location, false) : Vec2{};
}

Vec2 YVNode::touch_WPos(const Node* node, const Touch* touch) {
    return touch ? world_pos_by_vec2(node, touch_Pos(node, touch), false) : Vec2{};
}

Vec2 YVNode::touch_WPos(const Node* node, const KVTouchEvent* event) {
    return event ? touch_WPos(node, &event->touch) : Vec2{};
}

// Boxes and the screen

Vec2 YVNode::get_lim_world_pos(Node* node, bool max) {
    if (!node || !node->getParent()) return {-1, -1};
    // Brings a skeleton's box up to date.
    node->update(0);
    const Rect box = node->getWorldBoundingBox();
    return max ? Vec2{box.maxX(), box.maxY()} : box.origin;
}

Vec2 YVNode::get_lim_world_pos(Node* node, float fx, float fy) {
    const Vec2 low = get_lim_world_pos(node, false);
    const Vec2 extent = get_lim_world_pos(node, true) - low;
    // A box from (100, 50) to (300, 150) with fractions (0.5, 1) gives (200, 150). Without a
    // parent both corners are (-1, -1), so the extent is zero and (-1, -1) comes back.
    return low + size_to_vec2(Size{extent.x, extent.y}, fx, fy);
}

bool YVNode::is_node_in_node(Node* inner, Node* outer) {
    if (!inner || !outer) return false;
    const Vec2 lowMargin = get_lim_world_pos(inner, false) - get_lim_world_pos(outer, false);
    const Vec2 highMargin = get_lim_world_pos(outer, true) - get_lim_world_pos(inner, true);
    // Each margin is the room left on one side, and a negative one means that the inner box sticks
    // out there. The smallest decides, and touching edges still count as inside.
    return std::min({lowMargin.x, lowMargin.y, highMargin.x, highMargin.y}) >= 0;
}

Vec2 YVNode::get_skeleton_root_and_mid_distance(KVSkeletonAnimation* skeleton) {
    if (!skeleton || !skeleton->getParent()) return {};
    skeleton->update(0);
    return skeleton->convertToWorldSpace(skeleton->getBoundingBox().size.center()) - skeleton->getPositionWorld();
}

float YVNode::get_out_screen_pos(const Node* node, bool horizontal, bool far) {
    if (!node) return kNoPosition;
    const Vec2 edge = screenOriginFor(node) + (far ? View::instance().getDesignSize().toVec2() : Vec2{});
    return horizontal ? edge.x : edge.y;
}

Vec2 YVNode::get_json_animation_offset() {
    const Rect visible = View::instance().getVisibleRect();
    // Measured against the fixed kDesignSize: a visible area that reaches to (1400, 768) gives
    // (37, 0).
    return Vec2{visible.maxX(), visible.maxY()} - kDesignSize.toVec2();
}

// Placing

void YVNode::in_screen_percentage(Node* node, float fraction, bool horizontal) {
    if (node) setAlong(node, horizontal, screenOriginFor(node) + View::instance().getVisibleSize().toVec2() * fraction);
}

void YVNode::in_parent_percentage(Node* node, float fraction, bool horizontal) {
    if (node && node->getParent()) setAlong(node, horizontal, node->getParent()->getContentSize().toVec2() * fraction);
}

void YVNode::pos_offset(Node* node, float distance, bool horizontal) {
    pos_offset(node, horizontal ? Vec2{distance, 0} : Vec2{0, distance});
}

void YVNode::pos_offset(Node* node, Vec2 offset) {
    if (node) node->setPosition(node->getPosition() + offset);
}

void YVNode::pos_offset(Node* node, float dx, float dy) {
    pos_offset(node, Vec2{dx, dy});
}

void YVNode::random_pos_in_parent_rect(Node* node) {
    if (node && node->getParent()) node->setPosition(random_vec2_in_parent_rect(node));
}

void YVNode::follow_by_world_pos(Node* node, Vec2 worldPoint) {
    if (node) node->setPosition(world_to_node(node, worldPoint, false));
}

void YVNode::follow_other_by_saved_pos(const KVBase* leader, KVBase* follower) {
    if (!leader || !follower) return;
    // The saved lead is taken from the leader's present place. If they were saved at (100, 0) and
    // (60, 0), the lead is (40, 0), and a leader now at (300, 50) puts the follower at (260, 50).
    const Vec2 lead = saved_pos_world(leader) - saved_pos_world(follower);
    follow_by_world_pos(follower->nodeInstance(), world_pos(leader->nodeInstance()) - lead);
}

void YVNode::exchange_positon(Node* a, Node* b) {
    if (!a || !b) return;
    // Must be read before a moves. The swap goes through the world because the two nodes may have
    // different parents.
    const Vec2 placeOfA = world_pos(a);
    follow_by_world_pos(a, world_pos(b));
    follow_by_world_pos(b, placeOfA);
}

void YVNode::set_pos_by_screen_anchor(Node* node, Vec2 screenAnchor, float dx, float dy, bool inside) {
    if (!node) return;
    const auto isNamed = [](float part) { return part == 0 || part == 0.5F || part == 1; };
    // Stays at zero when a part of the anchor is not one of the three named values; the node then
    // lands at (dx, dy) in its parent space.
    Vec2 position;
    if (isNamed(screenAnchor.x) && isNamed(screenAnchor.y)) {
        // Inside, the node's own corner of that name meets the screen's; outside, the opposite one does.
        const Vec2 meeting = inside ? screenAnchor : Vec2{1, 1} - screenAnchor;
        const Vec2 extent = node->getContentSize().toVec2().scaled(node->getScaleXY());
        // For the right edge of a screen 1000 wide and a node 100 wide with anchor 0.5: inside,
        // the shift is (0.5 - 1) * 100 and x is 950; outside, the meeting corner is 0, the shift
        // is +50 and x is 1050.
        position = screenOriginFor(node) + View::instance().getVisibleSize().toVec2().scaled(screenAnchor) +
                   extent.scaled(placing_anchor(node) - meeting);
    }
    node->setPosition(position + Vec2{dx, dy});
}

void YVNode::change_anchor(Node* node, Vec2 newAnchor, Vec2 oldAnchor) {
    if (!node) return;
    // Moves the position by as much as the anchor moves within the scaled box: 200 wide at scale
    // 0.5, from anchor 0 to 1, goes 100 to the right. `oldAnchor` is taken on trust, so it must be
    // the anchor in force.
    pos_offset(node, (newAnchor - oldAnchor).scaled(node->getContentSize().toVec2()).scaled(node->getScaleXY()));
    node->setAnchorPoint(newAnchor);
}

// Properties and parents

void YVNode::clone_normal_attribute(const Node* from, Node* to) {
    if (!from || !to) return;
    to->setContentSize(from->getContentSize());
    to->setScaleXY(from->getScaleXY());
    to->setRotation(from->getRotation());
    // Copied as a bare number pair, so the two nodes coincide only if their parent spaces do.
    to->setPosition(from->getPosition());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setAnchorPoint(from->getAnchorPoint());
}

void YVNode::restore_save_all_status(KVBase* base, float seconds) {
    if (!base) return;
    // Comes first, so that no action already running keeps changing the node against the values
    // restored below.
    base->nodeInstance()->stopAllActions();
    base->restoreSavedPosition(seconds);
    base->restoreSavedRotation(seconds);
    base->restoreSavedScale(seconds);
    base->restoreSavedZOrder();
}

void YVNode::change_parent_without_move(Node* node, Node* newParent) {
    if (!node || !newParent) return;
    // Must precede the removal: without its parent the node's position would be taken for a world
    // point.
    const Vec2 place = world_pos(node);
    node->removeFromParent(false);
    newParent->addChild(node);
    follow_by_world_pos(node, place);
}

void YVNode::change_parent_with_parent_properties(Node* node, Node* newParent) {
    if (!node || !newParent) return;
    // Has to be fetched before the move, after which getParent() gives the new parent. A node that
    // had no parent is moved and keeps its own properties.
    const Node* former = node->getParent();
    change_parent_without_move(node, newParent);
    if (!former) return;
    node->setAnchorPoint(placing_anchor(former));
    node->setRotation(former->getRotation());
    node->setScale(former->getScale());
    // The former parent's own place, expressed in the new parent's space for children, replaces
    // the place that the move had preserved.
    node->setPosition(pos_to_other(former, newParent, true));
}

// Drawing once

void YVNode::visit_node(Node* node, bool toOrigin, bool withOffset, Vec2 offset) {
    if (!node) return;
    // Anchor times size puts the box's lower left corner at (0, 0); an offset is then added to
    // that or to the node's present position.
    const Vec2 place = toOrigin ? node->getContentSize().toVec2().scaled(placing_anchor(node)) : node->getPosition();
    visit_node(node, withOffset ? place + offset : place);
}

void YVNode::visit_node(Node* node, Vec2 position) {
    if (!node) return;
    // Position and visibility are changed only for the drawing and put back afterwards, so the
    // node in the scene ends up as it was.
    const bool wasVisible = node->isVisible();
    const Vec2 formerPosition = node->getPosition();
    node->setPosition(position);
    node->setVisible(true);
    RenderTexture::drawNode(*node);
    node->setVisible(wasVisible);
    node->setPosition(formerPosition);
}

void YVNode::visit_kvNode(KVBase* base, bool toOrigin) {
    if (!base) return;
    Node* node = base->nodeInstance();
    // Takes its size from getContentScaleSize(), where visit_node takes the node's
    // getContentSize().
    visit_node(node,
               toOrigin ? base->getContentScaleSize().toVec2().scaled(placing_anchor(node)) : node->getPosition());
}

}  // namespace hollimo
