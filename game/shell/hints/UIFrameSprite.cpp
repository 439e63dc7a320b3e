/*
 * Shows an edit frame and turns drags of its handle into scale and rotation of the target. The
 * frame's user tag decides whether a show or hide is accepted, and the target's user tag is the
 * base for the scale limits. A touch on the handle records the starting values, each move works
 * from them, and the end runs the callbacks. The first show that the page allows also starts a
 * teaching finger, which the first touch on the handle ends for all frames.
 */
#include "game/shell/hints/UIFrameSprite.h"

#include "engine/actions/Actions.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr float kHidden = 0;
constexpr float kShown = 1;
constexpr float kHideSeconds = 0.2F;

}  // namespace

bool UIFrameSprite::init(KVSprite* frame) {
    m_frame = frame;
    m_handle = YVGet::kv_sprite("big", frame);
    if (!m_handle) return false;

    m_frame->setEnabled(false, true);
    m_frame->setOpacity(0);
    // This also sets the user tag to kHidden, which showUIFrame demands before it shows anything.
    stop();

    // The frame belongs to the layout, and may outlive this node.
    const WeakPtr<UIFrameSprite> self = this;
    m_handle->setOnTouchAble(
        [self](Node*, KVTouchEvent* event) { return self && self->onRotateTouchAble(event->touch); });
    m_handle->setOnWillMoveTo([self](Node*, KVTouchEvent* event) {
        if (self) self->onRotateWillMoveTo(event->touch);
        return false;
    });
    m_handle->setOnTouchEnded([self](Node*, KVTouchEvent*) {
        if (self) self->onRotateTouchEnded();
    });
    m_frame->saveCurrentProperties();
    m_handle->saveCurrentProperties();
    return true;
}

// Showing and hiding

void UIFrameSprite::showUIFrame(Vec2 position, float seconds, float wait) {
    if (m_frame->getUserTag() != kHidden) return;
    // The tag changes before the wait is over, so a hide during the wait is accepted and cancels
    // the show.
    m_frame->setUserTag(kShown);
    // A hide that is still under way would end by hiding the frame again.
    if (wait <= 0) m_frame->stopAllActions();
    // The frame differs from 1 by as much as the target differs from its reference: a target at
    // 0.9 with reference 0.6 gives 0.9 - 0.6 + 1 = 1.3.
    const float scale = m_target ? m_target->getScale() - m_target->getUserTag() + 1 : 1;
    const auto ready = [self = WeakPtr<UIFrameSprite>(this)] {
        if (!self) return;
        self->m_frame->setEnabled(true, true);
        self->playUiTeach();
    };
    m_frame->runAction(
        sequence(delay(wait), place(position), show(), spawn(fadeIn(seconds), scaleTo(seconds, scale)), call(ready)));
}

void UIFrameSprite::hideUIFrame(bool fadeOnly, float seconds) {
    if (m_frame->getUserTag() != kShown) return;
    m_frame->setUserTag(kHidden);
    m_frame->setEnabled(false, true);
    m_frame->stopAllActions();
    m_frame->runAction(sequence(spawn(fadeOut(seconds), fadeOnly ? nullptr : scaleTo(seconds, 0)), hide()));
    m_hideTime = seconds;
}

void UIFrameSprite::spShowUIFrame(Vec2 position, float seconds) {
    // hideUIFrame sets m_hideTime only if the frame was showing. The show then waits 0.2 seconds
    // for the shrinking to end, and otherwise starts at once.
    m_hideTime = 0;
    hideUIFrame(false, kHideSeconds);
    showUIFrame(position, seconds, m_hideTime);
}

void UIFrameSprite::hideHandle(const Touch& touch) {
    if (m_frame->containsTouchLocation(touch)) return;
    m_target = nullptr;
    hideUIFrame(false, kHideSeconds);
}

void UIFrameSprite::stop() {
    m_frame->stopAllActions();
    m_frame->setScale(0);
    m_frame->setVisible(false);
    m_frame->setUserTag(kHidden);
}

// The handle

bool UIFrameSprite::onRotateTouchAble(const Touch& touch) {
    // The centre is fixed for the whole drag. Growth is measured from the start of the touch,
    // whereas the angle adds up from move to move through m_previousTouch.
    m_rotatePoint = m_frame->getPositionWorld();
    m_previousTouch = touch.startLocation;
    if (m_target) m_targetStartScale = m_target->getScale();
    m_frame->saveCurrentScale();
    stopUiTeach();
    return true;
}

void UIFrameSprite::onRotateWillMoveTo(const Touch& touch) {
    if (!m_target) return;
    const Vec2 before = std::exchange(m_previousTouch, touch.location) - m_rotatePoint;
    const Vec2 now = touch.location - m_rotatePoint;

    // A finger on the very centre counts as a pixel away from it.
    const float startDistance = touch.startLocation.distance(m_rotatePoint);
    // Dividing by the smaller distance makes both directions even: from 100 to 200 gives 1, and
    // from 100 to 50 gives -1.
    const float growth = (now.length() - startDistance) / std::max(std::min(startDistance, now.length()), 1.F);
    // std::clamp needs a lower limit that is not above the upper one, which a negative reference
    // would break.
    const float reference = std::abs(m_target->getUserTag());
    // These limits match the target's under the formula in showUIFrame: with reference 1 both run
    // from 0.5 to 1.8.
    m_frame->setScale(std::clamp(m_frame->getSavedScale() + growth, 1 - 0.5F * reference, 1 + 0.8F * reference));
    m_target->setScale(std::clamp(m_targetStartScale + growth, 0.5F * reference, 1.8F * reference));

    // The signed angle since the previous move: from (1, 0) to (0, 1) it is 90 degrees. Node
    // rotation counts the other way, hence the subtractions below.
    const float angle = std::atan2(before.cross(now), before.dot(now));
    // A frame that has shrunk to nothing has no space to take the rotate point into; its anchor is that point.
    const Vec2 pivot =
        m_frame->getScale() == 0 ? m_frame->getAnchorPointInPoints() : m_frame->convertToNodeSpace(m_rotatePoint);
    // The frame itself is not turned. The handle circles the pivot instead, and turns along with
    // the target.
    m_handle->setPosition(pivot + (m_handle->getPosition() - pivot).rotated(angle));
    m_handle->setRotation(m_handle->getRotation() - toDegrees(angle));
    m_target->setRotation(m_target->getRotation() - toDegrees(angle));
}

void UIFrameSprite::onRotateTouchEnded() {
    m_frame->saveCurrentScale();
    finishEdit();
}

void UIFrameSprite::finishEdit() {
    // Copies, since a callback may replace itself.
    if (const auto next = m_onNext) next(true);
    if (const auto revolution = m_onRevolution) revolution();
}

// The dashed buttons

void UIFrameSprite::registerDashedEvent(const std::string& name) {
    // A name that the frame lacks is ignored. "big" is also the name under which init looked up
    // the drag handle, so registering it sets these callbacks on that child.
    KVSprite* button = YVGet::kv_sprite(name, m_frame);
    if (!button) return;
    const WeakPtr<UIFrameSprite> self = this;
    button->noClickMoveEffect();
    button->setOnTouchAble([self, name](Node*, KVTouchEvent*) { return self && self->pressDashedButton(name); });
    button->setOnWillMoveTo([](Node*, KVTouchEvent*) { return false; });
    button->setOnTouchEnded([self](Node*, KVTouchEvent*) {
        if (!self) return;
        // Letting go freezes the target wherever the action has brought it; the turns would
        // otherwise go on for ever.
        if (self->m_target) self->m_target->stopAllActions();
        self->finishEdit();
    });
}

bool UIFrameSprite::pressDashedButton(const std::string& name) {
    if (!m_target) return false;
    constexpr float kStep = 0.5F;
    // With reference 0.6, "big" heads for 1.2 and "little" for 0.3. The turns make 60 degrees in
    // half a second.
    if (name == "big") m_target->runAction(scaleTo(kStep, 2 * m_target->getUserTag()));
    if (name == "little") m_target->runAction(scaleTo(kStep, 0.5F * m_target->getUserTag()));
    if (name == "left") m_target->runAction(repeatForever(rotateBy(kStep, 60)));
    if (name == "right") m_target->runAction(repeatForever(rotateBy(kStep, -60)));
    return true;
}

// The teaching

void UIFrameSprite::playUiTeach() {
    if (s_teachDone || !m_canPlay) return;
    // A pulse from an earlier show must not be mistaken for the handle's size.
    if (m_handle->getNumberOfRunningActions() == 0) {
        m_handle->saveCurrentScale();
        const float scale = m_handle->getSavedScale();
        m_handle->runAction(repeatForever(sequence(scaleTo(1, 1.2F * scale), scaleTo(1, 0.9F * scale))));
    }
    // The target takes no touches during the lesson, so that the child uses the handle;
    // stopUiTeach enables it again.
    if (m_target) {
        m_target->setEnabled(false);
        m_target->cancelThisTouch();
    }
    if (!m_finger) return;
    // After a quick tap the finger has set out while the frame was still growing, from beside the handle.
    GameCommonFunc::stopFingerTip(m_finger);
    const Vec2 from = YVNode::pos_to_other(m_handle, m_finger, false);
    // startFingerTip ignores a finger that still has running actions, which is why it is stopped
    // first.
    GameCommonFunc::startFingerTip(m_finger, from, from - Vec2{100, 0}, 0.2F, true);
    m_finger->setUserTag(kTeaching);
}

void UIFrameSprite::stopUiTeach() {
    // The finger's tag marks a lesson under way. A later touch on the handle finds kTaught and
    // leaves here, so m_onTaught runs once for a lesson.
    if (!m_finger || m_finger->getUserTag() != kTeaching) return;
    m_handle->stopAllActions();
    // The pulse may have stopped anywhere between 0.9 and 1.2 times the handle's size.
    m_handle->restoreSavedScale();
    m_finger->setUserTag(kTaught);
    GameCommonFunc::stopFingerTip(m_finger);
    if (m_target) m_target->setEnabled(true);
    s_teachDone = true;
    if (const auto taught = m_onTaught) taught(true);
}

}  // namespace hollimo
