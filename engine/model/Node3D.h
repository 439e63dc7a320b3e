#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node with a third dimension, whose z axis points at the viewer. It turns and scales about its own origin, and
/// is drawn once for each camera on stage that its camera mask names.
class Node3D : public Node {
public:
    Vec3 getPosition3D() const { return {getPositionX(), getPositionY(), m_positionZ}; }
    void setPosition3D(Vec3 position);

    /// Degrees about x, then y (both right-handed), then z, which is the node's plain clockwise rotation.
    void setRotation3D(Vec3 degrees);

    /// A scale that is the same in x and y holds for z too.
    void setScaleXY(Vec2 scale) override;

    const Mat4& getNodeToParentTransform() const override;

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;
    void draw(Renderer& renderer, const Mat4& toWorld) final { draw3D(renderer, toWorld); }

protected:
    /// Queues the drawing for one camera. The renderer's projection times `toScreen` leads to clip space.
    virtual void draw3D(Renderer& /*renderer*/, const Mat4& /*toScreen*/) {}

private:
    float m_positionZ = 0;
    Vec2 m_tilt;
    float m_scaleZ = 1;
    mutable Mat4 m_transform = kIdentity;
};

}  // namespace engine
