#pragma once

#include <optional>
#include <string>

#include "engine/model/Camera.h"
#include "engine/model/Sprite3D.h"
#include "framework/nodes/KVNode.h"

namespace hollimo {

class DrawNode3D;

/// A 3D model that can be touched: a finger picks it by a ray through a camera.
class KVSprite3D : public KVNode<Sprite3D> {
public:
    /// Without a camera of its own, it is picked as the running scene is seen.
    bool init(const std::string& modelFile, Camera* camera = nullptr);
    bool init(const std::string& modelFile, const std::string& textureFile, Camera* camera = nullptr);
    virtual bool initWithFile(const std::string& modelFile, Camera* camera);

    const std::string& getModelFileName() const { return m_modelFile; }
    const std::string& getModelTextureFileName() const { return m_textureFile; }
    Camera* getCamera3d() const { return m_camera; }
    void setCamera3d(Camera* camera) { m_camera = camera; }

    /// Plays a stretch of an animation so many times, or for ever with a count below 1. Empty names mean the model's
    /// file and its first animation. Null, and nothing changes, when there is no such animation.
    Action* playAnimation(const std::string& animationFile, const std::string& animationName, float startTime,
                          float duration, int repeatCount, bool stopOthers);
    Action* playAnimation(float startTime, float duration, int repeatCount, bool stopOthers);

    /// In the model's own space: the custom box while one is set, else the box around the visible meshes.
    Aabb getTouchAABB() const { return m_customTouchBox ? *m_customTouchBox : computeModelBox(); }
    void setCustomizeTouchAABB(const Aabb& box) { m_customTouchBox = box; }
    void cancelCustomizeTouchAABB() { m_customTouchBox.reset(); }
    bool containsTouchLocation(const Touch& touch) override;

    /// Shows the touch box as a green wire cube.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return m_debugNode != nullptr; }

    KVInstanceType getKVInstanceType() const override { return KVInstanceType::Sprite3D; }
    Size getContentScaleSize() override { return getBoundingBox().size; }
    Rect getContentRectInWorld() override { return getWorldBoundingBox(); }
    Rect getContentRectInNode() override { return transformRect(getWorldToNodeTransform(), getContentRectInWorld()); }
    /// The camera, the custom touch box and the wire cube are left behind. Null when the model can't be read again.
    KVSprite3D* clone(bool copyBehaviour, bool clonePlainChildren) override;

    void update(float seconds) override;

private:
    std::string m_modelFile;
    std::string m_textureFile;
    RefPtr<Camera> m_camera;
    std::optional<Aabb> m_customTouchBox;
    RefPtr<DrawNode3D> m_debugNode;
};

}  // namespace hollimo
