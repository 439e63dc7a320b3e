/*
 * Adds depth and tilt to a flat node by keeping z values beside the base class's own, and joins
 * both into one matrix. A visit multiplies that matrix into each matching camera's view.
 */
#include "engine/model/Node3D.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/model/Camera.h"

namespace engine {

void Node3D::setPosition3D(Vec3 position) {
    setPosition({position.x, position.y});
    m_positionZ = position.z;
}

void Node3D::setRotation3D(Vec3 degrees) {
    m_tilt = {degrees.x, degrees.y};
    setRotation(degrees.z);
}

void Node3D::setScaleXY(Vec2 scale) {
    Node::setScaleXY(scale);
    // Unequal scales leave z alone: (2, 2) sets it to 2, and (2, 3) afterwards keeps it at 2.
    if (scale.x == scale.y) m_scaleZ = scale.x;
}

const Mat4& Node3D::getNodeToParentTransform() const {
    m_transform = glm::translate(kIdentity, getPosition3D());
    // Negated because the node turns clockwise. Each call multiplies on the right, so a point is
    // scaled first, then turned about x, y and z, and moved last.
    m_transform = glm::rotate(m_transform, -toRadians(getRotation()), {0, 0, 1});
    m_transform = glm::rotate(m_transform, toRadians(m_tilt.y), {0, 1, 0});
    m_transform = glm::rotate(m_transform, toRadians(m_tilt.x), {1, 0, 0});
    m_transform = glm::scale(m_transform, {getScaleX(), getScaleY(), m_scaleZ});
    return m_transform;
}

void Node3D::visit(Renderer& renderer, const Mat4& parentToWorld) {
    Node::visit(renderer, parentToWorld);
    for (const Camera* camera : Camera::getCamerasOnStage()) {
        if (isVisible() && (camera->getCameraFlag() & getCameraMask()) != 0) {
            draw3D(renderer, camera->getWorldToScreen() * parentToWorld * getNodeToParentTransform());
        }
    }
}

}  // namespace engine
