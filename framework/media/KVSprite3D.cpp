/*
 * Loads a 3D model, plays its animations, picks it by touch and draws its touch box on demand. The
 * `init` overloads build on each other down to `initWithFile`, and the file names they record are
 * what `playAnimation` and `clone` load from later. Picking and the debug cube both use
 * `getTouchAABB`, so the cube shows the very box that a touch is tested against.
 */
#include "framework/media/KVSprite3D.h"

#include <glm/geometric.hpp>

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/model/Ray.h"
#include "engine/scene/View.h"
#include "framework/media/DrawNode3D.h"

namespace hollimo {

bool KVSprite3D::init(const std::string& modelFile, Camera* camera) {
    if (!initWithFile(modelFile, camera)) return false;
    setContentSize(getBoundingBox().size);
    return true;
}

bool KVSprite3D::init(const std::string& modelFile, const std::string& textureFile, Camera* camera) {
    if (!init(modelFile, camera)) return false;
    setTexture(textureFile);
    m_textureFile = textureFile;
    return true;
}

bool KVSprite3D::initWithFile(const std::string& modelFile, Camera* camera) {
    setCamera3d(camera);
    if (!Sprite3D::init(modelFile)) return false;
    // Recorded only after a successful load, whereas the camera above is set even if loading
    // fails.
    m_modelFile = modelFile;
    return true;
}

Action* KVSprite3D::playAnimation(const std::string& animationFile, const std::string& animationName, float startTime,
                                  float duration, int repeatCount, bool stopOthers) {
    const RefPtr<Animation3D> animation =
        Animation3D::load(animationFile.empty() ? m_modelFile : animationFile, animationName);
    if (!animation) return nullptr;
    TimedAction* once = animate3D(animation, startTime, duration);
    // Comes after the animation is known to exist, so a failed load leaves running actions alone,
    // and before `runAction`, which would otherwise have its new action stopped too.
    if (stopOthers) stopAllActions();
    return runAction(repeatCount >= 1 ? repeat(once, repeatCount) : repeatForever(once));
}

Action* KVSprite3D::playAnimation(float startTime, float duration, int repeatCount, bool stopOthers) {
    return playAnimation("", "", startTime, duration, repeatCount, stopOthers);
}

bool KVSprite3D::containsTouchLocation(const Touch& touch) {
    const Camera* camera = m_camera ? m_camera.get() : Camera::createDefault();
    if (!camera) return false;
    const Size window = View::instance().getDesignSize();
    // The y axis is turned over for `unproject`: in a window 640 high, a touch at y = 100 becomes
    // 540.
    const Vec2 inView{touch.location.x, window.height - touch.location.y};
    const Vec3 nearPoint = camera->unproject(window, {inView.x, inView.y, 0});
    const Vec3 farPoint = camera->unproject(window, {inView.x, inView.y, 1});
    // Depths 0 and 1 are the two ends of the view under that point, so the ray starts at the near
    // end and runs into the scene.
    const Ray ray{nearPoint, glm::normalize(farPoint - nearPoint)};
    return ray.intersects(OrientedBox{getTouchAABB(), getNodeToWorldTransform()});
}

void KVSprite3D::setDebugDrawEnabled(bool enabled) {
    // The node's presence is the flag, so enabling twice does not add a second cube.
    if (enabled == isDebugDrawEnabled()) return;
    if (enabled) {
        m_debugNode = create<DrawNode3D>();
        m_debugNode->setCameraMask(getCameraMask());
        addChild(m_debugNode);
        // The cube is drawn in `update`, so it needs the node to be scheduled.
        scheduleUpdate();
    } else {
        removeChild(m_debugNode);
        m_debugNode.reset();
    }
}

KVSprite3D* KVSprite3D::clone(bool copyBehaviour, bool clonePlainChildren) {
    auto* copy =
        m_textureFile.empty() ? create<KVSprite3D>(m_modelFile) : create<KVSprite3D>(m_modelFile, m_textureFile);
    if (!copy) return nullptr;
    copyProperties(this, copy, copyBehaviour);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, copy, copyBehaviour, clonePlainChildren);
    return copy;
}

void KVSprite3D::update(float seconds) {
    constexpr Color4F kGreen{0, 1, 0, 1};
    Sprite3D::update(seconds);
    if (m_debugNode) {
        // The box may change with the meshes or a custom box, so the cube is redrawn on each
        // update; without clearing, old ones would pile up.
        m_debugNode->clear();
        const Aabb box = getTouchAABB();
        if (!box.isEmpty()) m_debugNode->drawCube(box.getCorners(), kGreen);
    }
}

}  // namespace hollimo
