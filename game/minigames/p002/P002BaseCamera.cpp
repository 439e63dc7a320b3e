// The camera. It moves the scene, so a greater x shows the child's racer further ahead on the screen.
#include "engine/actions/Actions.h"
#include "game/minigames/p002/P002Base.h"

namespace hollimo {
namespace {

constexpr float kGlideSeconds = 1.33F;

}  // namespace

// From ahead of the standard place, min is a distance from where the camera is; otherwise it is
// the place itself. With min -200 and standard 0, a camera at 150 goes to -50, one at 0 to -200.
void P002Base::moveCameraToMinByAction(float min, float standard) {
    constexpr float kFromAheadSeconds = 1.67F;
    const float x = m_camera->getPositionX();
    x > standard ? moveCameraTo(kFromAheadSeconds, x + min) : moveCameraTo(kGlideSeconds, min);
}

void P002Base::moveCameraToStandardByAction(float seconds, float standard) {
    moveCameraTo(seconds, standard);
}

void P002Base::moveCameraToMaxByAction(float standard, float max) {
    constexpr float kFromBehindSpeed = 100;
    const float x = m_camera->getPositionX();
    // From behind, the speed is fixed instead of the time: from -100 to 300 takes 4 seconds.
    moveCameraTo(x < standard ? std::abs(max - x) / kFromBehindSpeed : kGlideSeconds, max);
}

void P002Base::cameraToMax(float acceleration, float x) {
    if (x > m_camera->getPositionX()) cameraToStandard(acceleration, x);
}

void P002Base::cameraToStandard(float acceleration, float x) {
    const float way = x - m_camera->getPositionX();
    if (way != 0) moveCameraTo(secondsToCover(way, acceleration), x);
}

void P002Base::cameraToMin(float acceleration, float x) {
    if (x < m_camera->getPositionX()) cameraToStandard(acceleration, x);
}

float P002Base::secondsToCover(float way, float acceleration) {
    // A way of 400 at acceleration 100 takes 2 seconds, with either sign. Zero acceleration gives
    // no time at all, and avoids the division.
    return acceleration != 0 ? std::sqrt(std::abs(way / acceleration)) : 0;
}

void P002Base::moveCameraTo(float seconds, float x) {
    // A glide still running would pull the camera towards its old goal at the same time.
    m_camera->stopAllActions();
    m_camera->runAction(eased(Ease::SineInOut, moveTo(std::max(seconds, 0.F), {x, m_camera->getPositionY()})));
}

}  // namespace hollimo
