/*
 * Creates a particle system from a file and hangs it under a parent node, at a given position or
 * at the centre of the parent's content.
 */
#include "engine/particles/ParticleSystem.h"
#include "framework/nodes/KVBase.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

// A node that is no KVBase falls back on the middle of its plain content size.
Vec2 centreOf(Node* node) {
    KVBase* frameworkNode = KVBase::convertToKVBase(node);
    return frameworkNode ? frameworkNode->getContentRectInNode().center() : node->getContentSize().center();
}

}  // namespace

ParticleSystem* KVUtils::playParticle(const std::string& file, Node* parent, int z, bool autoRemove,
                                      bool atParentCentre, Vec2 position, float scale, float rotation) {
    // Without a parent nothing is created, so null covers both a missing parent and a failed
    // creation.
    ParticleSystem* particles = parent ? create<ParticleSystem>(file) : nullptr;
    if (!particles) return nullptr;

    particles->setAutoRemoveOnFinish(autoRemove);
    particles->setPosition(atParentCentre ? centreOf(parent) : position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    parent->addChild(particles, z, file);
    return particles;
}

}  // namespace hollimo
