/*
 * Creates a particle system, places it and hands it to a parent, all through add(). The other
 * forms first turn their place into the parent's own space.
 */
#include "game/shell/kit/YVParticle.h"

#include "game/shell/kit/YVNode.h"

namespace hollimo {

ParticleSystemQuadEx* YVParticle::add(const std::string& file, Node* parent, int z, Vec2 position) {
    auto* particles = parent ? create<ParticleSystemQuadEx>(file) : nullptr;
    if (!particles) return nullptr;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    parent->addChild(particles, z);
    return particles;
}

ParticleSystemQuadEx* YVParticle::add_WPos(const std::string& file, Node* parent, int z, Vec2 worldPoint) {
    return add(file, parent, z, YVNode::world_to_node(parent, worldPoint, true));
}

ParticleSystemQuadEx* YVParticle::add_by_node(const std::string& file, const Node* node, int z) {
    if (!node) return nullptr;
    // With kAboveNode, a node at z 5 gets its particles at z 6. The position is used unconverted
    // because both share a parent.
    return add(file, node->getParent(), z == kAboveNode ? node->getLocalZOrder() + 1 : z, node->getPosition());
}

ParticleSystemQuadEx* YVParticle::add_by_node(const std::string& file, Node* parent, const Node* node, int z) {
    // Goes through the world, since `parent` need not be the node's own.
    return node ? add_WPos(file, parent, z, YVNode::world_pos(node)) : nullptr;
}

}  // namespace hollimo
