/*
 * Before each drawing, places every layer anew from the summed positions of this node and its
 * ancestors, so a position set on a layer by hand does not last.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    addChild(child, localZ);
    if (child && child->getParent() == this) m_planes.push_back({child, ratio, offset});
}

void ParallaxNode::visit(Renderer& renderer, const Mat4& parentToWorld) {
    Vec2 place = s_globalOffset;
    for (const Node* node = this; node; node = node->getParent()) place += node->getPosition();
    // Layers that died or moved to another parent go first, since the next loop uses each node
    // unchecked.
    std::erase_if(m_planes, [this](const Plane& plane) { return !plane.node || plane.node->getParent() != this; });
    // Subtracting the place cancels what the layer inherits from its ancestors: place 100, ratio
    // 0.5 and offset 10 give -40, which is 60 in the world.
    for (const Plane& plane : m_planes) plane.node->setPosition(place.scaled(plane.ratio) + plane.offset - place);
    Node::visit(renderer, parentToWorld);
}

}  // namespace engine
