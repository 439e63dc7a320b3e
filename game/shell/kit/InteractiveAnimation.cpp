/*
 * Builds animation presets as action sequences and, for all but the rising numbers, runs them on
 * the node under a tag that marks their family. A public method checks the node, sets its starting
 * look at once, assembles the steps and hands them to `replace`, or to `runAfter` for idles and
 * tips, which may be endless. Scales and rotations of framework nodes are worked out from the
 * saved values, not the current ones, so a preset that interrupts another doesn't build on a
 * half-finished pose.
 */
#include "game/shell/kit/InteractiveAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVSprite.h"

namespace hollimo {
namespace {

// The tags count up from the first, so the last is 100000. None equals 0 or `kUntagged`, which the
// presets answer for "did nothing" and "no tag".
enum Tag {
    kChangeTag = 99990,
    kMoveTag,
    kHideTag,
    kShowTag,
    kTurningTipTag,
    kFadeInBlinkTag,
    kTextureBlinkTag,
    kFadeBlinkTag,
    kPulseTag,
    kIdleTag,
    // Idles and tips both wait under this tag, so a node has at most one delayed start pending.
    kDelayedStartTag,
};

constexpr const char* kSuffixMark = "_";

/// Runs the action in place of the one that has its tag.
int replace(Node* node, Tag tag, Action* action) {
    // The old action goes first: with two under one tag, a stop by tag couldn't tell them apart.
    node->stopActionByTag(tag);
    node->runAction(action, tag);
    return tag;
}

/// An endless action can't follow a delay in a sequence, so the delay starts it.
int runAfter(Node* node, float wait, Tag tag, const RefPtr<Action>& action) {
    if (wait == 0) return replace(node, tag, action);
    // The lambda copies the RefPtr, which keeps the action alive until the delay ends. Until then
    // the caller gets the tag of the delay, not that of the action.
    return replace(node, kDelayedStartTag, after(wait, [=] { replace(node, tag, action); }));
}

// Tells whether the action was there, so that callers reset the node only when they have
// interrupted something.
bool stopIfRunning(Node* node, Tag tag) {
    Action* action = node->getActionByTag(tag);
    node->stopAction(action);
    return action != nullptr;
}

// Builds one round of a hint. The saved scale and rotation are read, and the opacity is set, when
// this is called and not when the action starts, so a blink changes the node even before its
// `wait` is over.
TimedAction* tipEffect(KVBase* base, ZVAniTypeTip type, int repeats, float step) {
    const float scale = base->getSavedScale();
    const float rotation = base->getSavedRotation();
    const float half = step / 2;
    const auto repeated = [&](auto... steps) { return repeat(sequence(steps...), repeats); };
    const auto swingTo = [&](float degrees) { return eased(Ease::SineInOut, rotateTo(step, rotation + degrees)); };

    switch (type) {
        case ZVAniTypeTip::Pulse: return repeated(scaleTo(0.15F * step, 1.1F * scale), scaleTo(0.15F * step, scale));
        case ZVAniTypeTip::FadeBlink:
            base->nodeInstance()->setOpacity(0);
            // Begins and ends at opacity 0, so an endless hint joins its rounds without a jump.
            // With a step of 1 and 3 repeats it lasts 0.5 + 3 × 2 + 0.5 = 7 seconds.
            return sequence(fadeTo(half, 76), repeated(fadeTo(step, 204), fadeTo(step, 76)), fadeOut(half));
        case ZVAniTypeTip::TextureBlink:
            return repeated(after(half, [base] { base->loadSpriteTextureAddSuffix(kSuffixMark, "blink"); }),
                            after(half, [base] { base->loadSpriteTextureRemoveSuffix(kSuffixMark); }));
        case ZVAniTypeTip::FadeInBlink:
            base->nodeInstance()->setOpacity(255);
            return sequence(fadeTo(half, 255), repeated(fadeTo(step, 127), fadeTo(step, 255)), fadeIn(half));
        case ZVAniTypeTip::Shake:
            // The angles are absolute, around the saved rotation, so repeats don't add up. With a
            // step of 1 and 4 repeats it takes 0.06 + 4 × 0.22 + 0.06 = 1 second.
            return sequence(rotateTo(0.06F * step, rotation + 8),
                            repeated(rotateTo(0.11F * step, rotation - 16), rotateTo(0.11F * step, rotation + 16)),
                            rotateTo(0.06F * step, rotation));
        case ZVAniTypeTip::Swing: return repeated(swingTo(-30), swingTo(30));
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// Puts the node just above the design height at once, before any wait. It then falls to 20 below
// the goal, rises to 10 above it and settles: -20 + 30 - 10 = 0.
TimedAction* dropWithBounce(Node* node, Vec2 goal, float factor) {
    node->setPosition({goal.x, View::instance().getDesignSize().height + node->getContentSize().height / 2 + 10});
    return sequence(moveTo(0.24F * factor, goal + Vec2{0, -20}), moveBy(0.18F * factor, {0, 30}),
                    moveBy(0.13F * factor, {0, -10}));
}

}  // namespace

// An ease of rate 1 is no ease at all, so the presets that have one run their steps plain.

int InteractiveAnimation::change(Node* node, ZVAniTypeChange type, float wait, float factor, Callback done) {
    KVBase* base = KVBase::convertToKVBase(node);
    if (!base) return 0;
    // Saved before the squash, so that the release knows what to return to. With a saved scale of
    // 2 the press ends at 0.9 × 2 = 1.8 and the release at 2.
    if (type == ZVAniTypeChange::Press) base->saveCurrentScale();
    const auto to = [&](float seconds, float size) { return scaleTo(seconds * factor, size * base->getSavedScale()); };
    TimedAction* bounce = type == ZVAniTypeChange::Press
                              ? sequence(to(0.15F, 0.85F), to(0.1F, 0.95F), to(0.07F, 0.87F), to(0.05F, 0.9F))
                              : sequence(to(0.15F, 1.05F), to(0.1F, 0.95F), to(0.07F, 1.03F), to(0.05F, 1));
    return replace(node, kChangeTag, sequence(delay(wait), bounce, call(std::move(done))));
}

int InteractiveAnimation::idle(Node* node, ZVAniTypeIdle type, float wait, float factor, Callback eachRound) {
    const KVBase* base = KVBase::convertToKVBase(node);
    if (!base) return 0;
    // Ends a running or pending idle and resets its scale, so the new round starts from the saved
    // one.
    stopIdle(node);
    const float scale = base->getSavedScale();
    const auto breathe = [&](float size) { return scaleTo(1.5F * factor, size * scale); };
    const auto squeeze = [&](float x, float y) { return scaleTo(0.5F * factor, x * scale, y * scale); };
    // Both kinds take 3 seconds a round before the factor: 2 × 1.5 or 6 × 0.5. The callback comes
    // at the end of each round.
    TimedAction* round = type == ZVAniTypeIdle::Breathing
                             ? sequence(breathe(1.05F), breathe(0.95F))
                             : sequence(squeeze(1, 1.04F), squeeze(1.04F, 0.99F), squeeze(1.05F, 0.95F),
                                        squeeze(1, 0.96F), squeeze(0.96F, 1.01F), squeeze(0.95F, 1.05F));
    return runAfter(node, wait, kIdleTag, repeatForever(sequence(round, call(std::move(eachRound)))));
}

void InteractiveAnimation::stopIdle(Node* node) {
    const KVBase* base = KVBase::convertToKVBase(node);
    // Covers an idle that still waits as well as one that runs.
    for (const Tag tag : {kDelayedStartTag, kIdleTag}) {
        if (base && stopIfRunning(node, tag)) node->setScale(base->getSavedScale());
    }
}

int InteractiveAnimation::show(Node* node, ZVAniTypeShow type, float wait, float factor, float fadeTime, Callback start,
                               Callback end) {
    const KVBase* base = KVBase::convertToKVBase(node);
    if (!base) return 0;
    const float scale = base->getSavedScale();
    TimedAction* announce = call(std::move(start));
    TimedAction* entrance = nullptr;
    // The starting look is set here, outside the sequence, so the node doesn't show in its final
    // state during the wait. `fadeTime` counts only for FadeIn.
    switch (type) {
        case ZVAniTypeShow::PopIn:
            node->setScale(0);
            node->setOpacity(255);
            // `engine::show` is spelled out because the plain name would find this class's own
            // method.
            entrance = sequence(delay(wait), announce, engine::show(), scaleTo(0.15F * factor, 1.1F * scale),
                                scaleTo(0.15F * factor, scale));
            break;
        case ZVAniTypeShow::FadeIn:
            node->setOpacity(0);
            entrance = sequence(delay(wait), announce, engine::show(), fadeIn(fadeTime * factor));
            break;
        case ZVAniTypeShow::ShrinkIn:
            node->setScale(1.5F * scale);
            node->setOpacity(0);
            // Here the start callback comes before the wait; in the other two it comes after.
            entrance = sequence(announce, delay(wait), engine::show(),
                                spawn(scaleTo(0.2F * factor, scale), fadeIn(0.2F * factor)));
            break;
    }
    return replace(node, kShowTag, sequence(entrance, call(std::move(end))));
}

int InteractiveAnimation::hide(Node* node, ZVAniTypeHide type, float wait, float factor, Vec2 target, bool remove,
                               Callback start, Callback end) {
    const KVBase* base = KVBase::convertToKVBase(node);
    if (!base) return 0;
    const float seconds = 0.5F * factor;
    TimedAction* exit = fadeOut(seconds);
    // Without a target the node moves to its position at the time of the call, so it shrinks on
    // the spot.
    if (type == ZVAniTypeHide::ShrinkOut)
        exit = spawn(scaleTo(seconds, 0), moveTo(seconds, target == kNoTarget ? node->getPosition() : target));
    if (type == ZVAniTypeHide::GrowOut) exit = spawn(scaleTo(seconds, 1.5F * base->getSavedScale()), exit);
    // The end callback runs before the node is hidden and removed, so it still finds the node in
    // its parent.
    return replace(node, kHideTag,
                   sequence(delay(wait), call(std::move(start)), exit, call(std::move(end)), engine::hide(),
                            remove ? removeSelf() : nullptr));
}

int InteractiveAnimation::tip(Node* node, ZVAniTypeTip type, float wait, int repeats, bool forever, float pause,
                              float stepTime, Callback before) {
    // Indexed by ZVAniTypeTip, so the order must follow the enum. Shake and Swing share the last
    // tag, as both turn the node.
    constexpr Tag kTags[] = {kPulseTag,       kFadeBlinkTag,  kTextureBlinkTag,
                             kFadeInBlinkTag, kTurningTipTag, kTurningTipTag};
    KVBase* base = KVBase::convertToKVBase(node);
    // Only a sprite has a picture to blink; anything else keeps the hint that it has.
    if (!base || (type == ZVAniTypeTip::TextureBlink && !dynamic_cast<KVSprite*>(node))) return 0;
    // Must come before `tipEffect`, which sets the opacity for the new hint; a later reset would
    // undo that.
    stopTip(node);

    const Tag tag = kTags[static_cast<int>(type)];
    if (repeats == 0) repeats = tag == kTurningTipTag ? 4 : 3;
    TimedAction* once = sequence(call(std::move(before)), tipEffect(base, type, repeats, stepTime));
    // Each round of an endless tip includes the `before` callback and ends with the pause.
    return runAfter(node, wait, tag, forever ? repeatForever(sequence(once, delay(pause))) : once);
}

void InteractiveAnimation::stopTip(Node* node) {
    KVBase* base = KVBase::convertToKVBase(node);
    if (!base) return;
    node->stopActionByTag(kDelayedStartTag);
    // `tip` stops the earlier hint before it starts another, so at most one of these tags is
    // running and the first match can return. Each branch settles only what its effect changes; an
    // interrupted FadeBlink ends transparent, as a finished one does.
    if (stopIfRunning(node, kPulseTag)) return node->setScale(base->getSavedScale());
    if (stopIfRunning(node, kFadeBlinkTag)) return base->runActionFadeOut(0);
    if (stopIfRunning(node, kTextureBlinkTag)) return base->loadSpriteTextureRemoveSuffix(kSuffixMark);
    if (stopIfRunning(node, kFadeInBlinkTag)) return base->runActionFadeIn(0);
    if (stopIfRunning(node, kTurningTipTag)) return base->restoreSavedRotation();
}

int InteractiveAnimation::move(Node* node, ZVAniTypeMove type, Vec2 target, float wait, float duration, Vec2 offset,
                               float factor, Callback start, Callback end) {
    // Indexed by ZVAniTypeMove, in the enum's order. Drop's entry is a placeholder: its timing
    // comes from `dropWithBounce`, which heeds the factor but not `duration`.
    constexpr struct {
        float seconds;
        Ease curve;
    } kMoves[] = {{0.2F, Ease::Linear}, {0.5F, Ease::Linear},  {0.1F, Ease::Linear}, {0.3F, Ease::Linear},
                  {0, Ease::Linear},    {0.5F, Ease::BackOut}, {0.5F, Ease::BackIn}};
    if (!node) return 0;
    const auto [ownSeconds, curve] = kMoves[static_cast<int>(type)];
    const Vec2 goal = target + offset;
    TimedAction* way = type == ZVAniTypeMove::Drop
                           ? dropWithBounce(node, goal, factor)
                           : eased(curve, moveTo((duration == 0 ? ownSeconds : duration) * factor, goal));
    TimedAction* trace =
        type == ZVAniTypeMove::Plain ? call([] { logDebug("-----------   move 3 play effect "); }) : nullptr;
    return replace(node, kMoveTag, sequence(delay(wait), trace, call(std::move(start)), way, call(std::move(end))));
}

int InteractiveAnimation::score(Node* node, Vec2 position, ZVAniTypeScore /*type*/, const std::string& fontFile,
                                const std::string& text, int count, const Callback& eachNumber) {
    constexpr int kNumberZ = 999;
    // Unlike most presets this accepts a node without saved values, since only the new labels are
    // animated.
    if (!node || count <= 0) return 0;
    for (int i = 0; i < count; ++i) {
        Label* number = Label::createWithBitmapFont(text, fontFile);
        if (!number) return 0;
        number->setPosition(position);
        number->setScale(0.5F);
        number->setVisible(false);
        node->addChild(number, kNumberZ);
        // A number lives 0.1 + 0.5 + 0.5 = 1.1 seconds from its turn, so the third appears at 1
        // second and is gone at 2.1. It stays hidden until then, and removes itself.
        number->runAction(sequence(delay(0.5F * static_cast<float>(i)), engine::show(), scaleTo(0.1F, 1),
                                   call(eachNumber), moveBy(0.5F, {0, 5}), spawn(moveBy(0.5F, {0, 80}), fadeOut(0.5F)),
                                   removeSelf()));
    }
    return kUntagged;
}

}  // namespace hollimo
