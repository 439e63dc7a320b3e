/*
 * Builds projections, turns cameras and converts between the world and the screen. Cameras enter a
 * shared list in onEnter and leave it in onExit, so the list holds them in the order in which they
 * came on stage.
 */
#include "engine/model/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_projection.hpp>

#include "engine/scene/Director.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

std::vector<const Camera*>& camerasOnStage() {
    // Never freed, so that a camera destroyed at program exit can still take itself out.
    static auto& cameras = *new std::vector<const Camera*>;
    return cameras;
}

Mat4 screenProjection() {
    return orthographic({{0, 0}, View::instance().getDesignSize()});
}

}  // namespace

Camera::~Camera() {
    std::erase(camerasOnStage(), this);
}

Camera* Camera::createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return create<Camera>(glm::perspective(toRadians(fieldOfView), aspect, nearPlane, farPlane));
}

Camera* Camera::createDefault() {
    return Director::instance().getRunningScene() ? create<Camera>(screenProjection()) : nullptr;
}

const std::vector<const Camera*>& Camera::getCamerasOnStage() {
    return camerasOnStage();
}

void Camera::lookAt(Vec3 target) {
    const Vec3 way = target - getPosition3D();
    const float pitch = std::atan2(way.y, std::hypot(way.x, way.z));
    // Zero yaw faces negative z, and a target towards positive x gives -90 degrees. Straight up or
    // down has no yaw; atan2 of two negative zeros would give -180.
    const float yaw = way.x == 0 && way.z == 0 ? 0 : std::atan2(-way.x, -way.z);
    setRotation3D({toDegrees(pitch), toDegrees(yaw), 0});
}

Vec3 Camera::unproject(Size viewport, Vec3 point) const {
    // unProject counts y from the bottom, hence the flip.
    return glm::unProject({point.x, viewport.height - point.y, point.z}, getWorldToNodeTransform(), m_projection,
                          Vec4(0, 0, viewport.width, viewport.height));
}

Mat4 Camera::getWorldToScreen() const {
    // Read from the right: world to camera, to clip space, then back through the flat projection
    // to design coordinates.
    return inverted(screenProjection()) * m_projection * getWorldToNodeTransform();
}

void Camera::onEnter() {
    Node3D::onEnter();
    camerasOnStage().push_back(this);
}

void Camera::onExit() {
    std::erase(camerasOnStage(), this);
    Node3D::onExit();
}

}  // namespace engine
