#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Moves each of its layers by its own share of the way that the node itself has moved, which suggests depth.
class ParallaxNode : public Node {
public:
    /// Adds a child that stands in the world at `offset` plus `ratio` times this node's place.
    void addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset);

    /// Added to the place of every parallax node. A capture that shifts the scene sets the opposite shift here, so
    /// that the layers stay as they are on the screen.
    static void setGlobalOffset(Vec2 offset) { s_globalOffset = offset; }

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

private:
    struct Plane {
        WeakPtr<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    static inline Vec2 s_globalOffset;

    std::vector<Plane> m_planes;
};

}  // namespace engine
