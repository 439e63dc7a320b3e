/*
 * Plays a hint arrow's animations as chains of timed actions on the sprite itself. Both init
 * methods save position, rotation and scale, and entering the scene saves them again, so changes
 * made in between count. Each play and each stop first rewinds to these saved values; a stop then
 * also hides the arrow.
 */
#include "game/shell/hints/TipArrowSprite.h"

#include "engine/actions/Actions.h"

namespace hollimo {
namespace {

constexpr int kBeats = 3;
constexpr float kFade = 0.15F;

/// Appears, goes there and back three times, disappears.
TimedAction* beat(TimedAction* there, TimedAction* back) {
    // With 0.2 seconds each way this takes 0.15 + 3 × 0.4 + 0.15 = 1.5 seconds.
    return sequence(show(), fadeIn(kFade), repeat(sequence(there, back), kBeats), fadeOut(kFade), hide());
}

/// Three times: is seen on the way there, and jumps back unseen.
TimedAction* sweep(TimedAction* there, TimedAction* jumpBack) {
    // 0.15 + 0.7 + 0.15 makes 1 second, the length of the moves passed as `there`, so the arrow
    // has faded out when it jumps back.
    TimedAction* glimpse = sequence(fadeIn(kFade), delay(0.7F), fadeOut(kFade));
    return repeat(sequence(show(), spawn(there, glimpse), jumpBack, hide(), delay(0.5F)), kBeats);
}

}  // namespace

bool TipArrowSprite::init(const std::string& file, Vec2 position, float rotation, float scale) {
    if (!initWithFile(file)) return false;
    updatePosition(position);
    updateRotation(rotation);
    updateScale(scale);
    stopTipAni();
    return true;
}

bool TipArrowSprite::init(KVSprite* model) {
    if (!model || !initWithFile(model->getSpriteFileName())) return false;
    copyProperties(model, this, true);
    // The copied values must be saved before stopTipAni, which rewinds to the saved ones.
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    stopTipAni();
    model->removeFromParent();
    return true;
}

void TipArrowSprite::onEnter() {
    KVSprite::onEnter();
    saveCurrentProperties();
}

void TipArrowSprite::updateRotation(float degrees) {
    setRotation(degrees);
    saveCurrentRotation();
}

void TipArrowSprite::updatePosition(Vec2 position) {
    setPosition(position);
    saveCurrentPosition();
}

void TipArrowSprite::updateScale(float scale) {
    setScale(scale);
    saveCurrentScale();
}

void TipArrowSprite::playTipAni(ZVAniTypeArrow kind, bool forever, float wait, float pause) {
    rewind();
    TimedAction* once = makeAnimation(kind);
    const RefPtr<Action> play = forever ? repeatForever(sequence(once, delay(pause))) : once;
    // The wait is an action on this node too, so a stop also cancels a play that has not begun.
    // The captured RefPtr keeps the play alive until then.
    runAction(wait == 0 || m_firstTimeNotWait ? play.get() : after(wait, [this, play] { runAction(play); }));
}

TimedAction* TipArrowSprite::makeAnimation(ZVAniTypeArrow kind) {
    // The unrotated arrow points left: rotation 0 gives (-1, 0), and 90 gives (0, 1).
    const Vec2 ahead = Vec2{-1, 0}.rotated(-toRadians(getRotation()));
    const float turn = isFlippedX() ? -45 : 45;
    switch (kind) {
        case ZVAniTypeArrow::Nudge: return beat(moveBy(0.2F, ahead * 10), moveBy(0.2F, ahead * -10));
        case ZVAniTypeArrow::Pulse:
            setRotation(0);
            return beat(scaleTo(0.2F, 1.1F * getSavedScale()), scaleTo(0.2F, getSavedScale()));
        case ZVAniTypeArrow::Slide: return sweep(moveBy(1, ahead * 50), moveBy(0, ahead * -50));
        case ZVAniTypeArrow::Swing: return sweep(rotateBy(1, turn), rotateBy(0, -turn));
    }
    return nullptr;
}

void TipArrowSprite::stopTipAni() {
    rewind();
    setVisible(false);
    setOpacity(0);
}

// The moves are relative, so a play cut short would leave the arrow off its place, and the next
// one would start from there.
void TipArrowSprite::rewind() {
    stopAllActions();
    restoreSavedScale();
    restoreSavedPosition();
    restoreSavedRotation();
}

}  // namespace hollimo
