/*
 * Plays the layout's timeline by running clones of it, so that several plays can go on side by
 * side while `m_timeline` serves as the template. A named or full play goes through
 * `cloneForPlay`, which may stop earlier plays and tags the clone, then through an optional
 * trimming of the clone, and last through `startPlay`, which runs it. A layout without a timeline
 * answers null.
 */
#include "framework/layout/KVLayerJson2x.h"

namespace hollimo {

KVActionTimeline* KVLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target,
                                                  const KVTimelineCallback& callback) {
    return startPlay(cloneForPlay(stopOthers), std::nullopt, loop, target, callback);
}

KVActionTimeline* KVLayerJson2x::playAnimation(const std::string& name, bool stopOthers, bool loop, Node* target,
                                               const KVTimelineCallback& callback) {
    if (name.empty()) return playAllAnimation(stopOthers, loop, target);
    return startPlay(cloneForPlay(stopOthers), name, loop, target, callback);
}

KVActionTimeline* KVLayerJson2x::playAnimationOnly(const std::string& name, bool stopOthers, bool loop, Node* target,
                                                   const KVTimelineCallback& callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, false);
}

KVActionTimeline* KVLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* target, const KVTimelineCallback& callback) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, callback, true);
}

KVActionTimeline* KVLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* target, const KVTimelineCallback& callback,
                                                         bool framesOnly) {
    KVActionTimeline* play = cloneForPlay(stopOthers);
    // Trims the clone and not `m_timeline`, and does so before the clone runs.
    if (play) play->removeOtherAnimationTimeline(name, framesOnly);
    return startPlay(play, name, loop, target, callback);
}

KVActionTimeline* KVLayerJson2x::playAnimationRelative(Node* target, const std::string& name, bool stopOthers,
                                                       bool loop, const KVTimelineCallback& callback) {
    if (!target) return nullptr;
    // Here `stopOthers` concerns the target alone, so the layout's own plays are not stopped. It
    // does stop every action of the target, not just timelines, but only when there is a timeline
    // to play instead.
    KVActionTimeline* play = cloneForPlay(false);
    if (play) {
        if (stopOthers) target->stopAllActions();
        if (!name.empty()) play->removeOtherAnimationTimeline(name, true);
        play->setPositionFrameRelative(target);
    }
    return startPlay(play, name.empty() ? std::nullopt : std::optional(name), loop, target, callback);
}

KVActionTimeline* KVLayerJson2x::cloneForPlay(bool stopOthers) {
    if (!m_timeline) return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        m_timeline->stopAllNodeAction(this);
    }
    KVActionTimeline* play = m_timeline->clone();
    // `stopAllAnimation` finds plays by this tag.
    play->setTag(KVActionTimeline::kActionTag);
    return play;
}

/// Without a name, the whole timeline. `play` is null when the layout has none.
KVActionTimeline* KVLayerJson2x::startPlay(KVActionTimeline* play, const std::optional<std::string>& name, bool loop,
                                           Node* target, const KVTimelineCallback& callback) {
    // A missing range is reported even when there is no timeline at all. With a timeline the call
    // still goes on, and the clone is run and returned.
    if (name && !(play && play->findRange(*name))) reportMissingAnimation(*name);
    if (!play) return nullptr;

    play->setAnimationTarget(target);
    (target ? target : this)->runAction(play);
    // Called once the clone is attached but before it is sent to its first frame, so it is a
    // chance to set the play up, not a notice of its end.
    if (callback) callback(play);
    if (name) {
        play->play(*name, loop);
    } else {
        play->gotoFrameAndPlay(0, play->getDuration(), loop);
    }
    return play;
}

KVActionTimeline* KVLayerJson2x::runInnerAction() {
    // Else every pass of a looping outer play would leave one more inner loop running.
    stopAction(m_innerAction);
    // No tag is set and no frame is chosen here: the first keeps the clone out of
    // `stopAllAnimation`, the second is left to the caller.
    KVActionTimeline* play = m_timeline->clone();
    m_innerAction = runAction(play);
    return play;
}

void KVLayerJson2x::stopAllAnimation() {
    stopAllActionsByTag(KVActionTimeline::kActionTag);
}

float KVLayerJson2x::getAnimationDuration(const std::string& name) const {
    return m_timeline ? m_timeline->getAnimationDuration(name) : 0;
}

}  // namespace hollimo
