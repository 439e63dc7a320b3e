#pragma once

#include <vector>

#include "engine/model/Node3D.h"

namespace engine {

/// A viewpoint that looks down its own negative z axis. While it is on stage, it shows the 3D nodes whose camera mask
/// has its flag, over the whole design size.
class Camera : public Node3D {
public:
    explicit Camera(const Mat4& projection) : m_projection(projection) {}
    ~Camera() override;

    /// `fieldOfView` is the vertical one, in degrees.
    static Camera* createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    /// A camera that sees as the running scene is drawn; null while no scene runs.
    static Camera* createDefault();
    static const std::vector<const Camera*>& getCamerasOnStage();

    /// One bit of the nodes' camera masks; none at first.
    uint16_t getCameraFlag() const { return m_flag; }
    void setCameraFlag(uint16_t flag) { m_flag = flag; }

    /// Turns towards a point of the parent's space, staying upright.
    void lookAt(Vec3 target);

    /// The point of the world behind a point of the viewport, whose y counts from the top and whose z runs from 0 on
    /// the near plane to 1 on the far one.
    Vec3 unproject(Size viewport, Vec3 point) const;
    /// From the world to the flat screen on which 2D nodes stand.
    Mat4 getWorldToScreen() const;

    void onEnter() override;
    void onExit() override;

private:
    Mat4 m_projection;
    uint16_t m_flag = 0;
};

}  // namespace engine
