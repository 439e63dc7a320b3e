#pragma once

#include "game/shell/kit/ParticleSystemQuadEx.h"

namespace hollimo {

/// Adds a particle system, with its sound, that removes itself when it has finished.
/// Null when the file can't be read or a node is missing.
class YVParticle {
public:
    YVParticle() = delete;

    /// As a z order: one above the node.
    static constexpr int kAboveNode = -1;

    static ParticleSystemQuadEx* add(const std::string& file, Node* parent, int z = 0, Vec2 position = {});
    static ParticleSystemQuadEx* add_WPos(const std::string& file, Node* parent, int z, Vec2 worldPoint);
    /// At the node's place: beside it, or in another parent.
    static ParticleSystemQuadEx* add_by_node(const std::string& file, const Node* node, int z = kAboveNode);
    static ParticleSystemQuadEx* add_by_node(const std::string& file, Node* parent, const Node* node, int z);
};

}  // namespace hollimo
