/*
 * Bounces a picture prop on touch and lets a pinch take over from the bounce. doTouchBegin notes
 * the scale and starts the pulse; the first pinch, or the end of a touch without one, cuts the
 * pulse short and restores that scale.
 */
#include "game/home/props/PropSprite.h"

#include "engine/actions/Actions.h"

namespace hollimo {
namespace {

constexpr float kSmallestScale = 0.5F;
constexpr float kLargestScale = 1.5F;

constexpr int kPulseTag = 987;
constexpr float kPulseScale = 1.2F;
constexpr float kPulseTime = 0.1F;

}  // namespace

bool PropSprite::loadProp() {
    return getIndex() != DScrollUtil::kSoundBoxProp &&
           initWithFile(DScrollUtil::getNormalProp(getHouseIndex(), getIndex()));
}

void PropSprite::utilInit() {
    setZoomAble(true);
    setZoomMinScale(kSmallestScale);
    setZoomMaxScale(kLargestScale);
    setRotateAble(true);
}

void PropSprite::doTouchBegin() {
    stopAllActions();
    m_touchScale = getScale();
    m_zoomedInTouch = false;
    // At a scale of 1.5 the pulse aims at 1.8, beyond the zoom limit, and then returns to 1.5.
    runAction(sequence(scaleTo(kPulseTime, kPulseScale * m_touchScale), scaleTo(kPulseTime, m_touchScale)), kPulseTag);
}

void PropSprite::touchesMoved(const std::vector<Touch>& touches) {
    if (!m_zoomedInTouch && includesPinchFinger(touches)) {
        // The pinch starts from the prop's own size: one caught in mid-bounce could stay larger than is allowed.
        stopPulse();
        m_zoomedInTouch = true;
    }
    KVSprite::touchesMoved(touches);
}

void PropSprite::doTouchEnd() {
    // After a pinch the noted scale is out of date, and restoring it would undo the zoom.
    if (!m_zoomedInTouch) stopPulse();
    m_touchScale = getScale();
    m_zoomedInTouch = false;
}

void PropSprite::stopPulse() {
    stopActionByTag(kPulseTag);
    setScale(m_touchScale);
}

}  // namespace hollimo
