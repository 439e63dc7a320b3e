/*
 * Ties the timelines of an animation to nodes and edits their keys. startWithTarget binds by
 * matching action tags among the node's descendants, or binds all timelines to one animation
 * target if that was set before. Edits of position keys pass through editPositionFrames, which
 * hands over the keys of a timeline with its bound node; edits that need the node do nothing until
 * there is one.
 */
#include "framework/layout/KVActionTimeline.h"

#include "engine/timeline/Frames.h"
#include "engine/timeline/Timeline.h"
#include "framework/layout/KVLayerJson.h"

namespace hollimo {

void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& function) {
    // Walks a copy of the list, so the function may add or remove children, and the references
    // keep them alive meanwhile.
    for (const RefPtr<Node>& child : std::vector(node->getChildren())) {
        function(child);
        // A nested layout is visited itself but not entered, so an outer timeline can't seize
        // inner nodes that happen to have the same tags.
        if (!dynamic_cast<KVLayerJson*>(child.get())) foreachNodeDescendant(child, function);
    }
}

int KVActionTimeline::getNodeActionTag(Node* node) {
    const KVBase* base = KVBase::convertToKVBase(node);
    // Must choose between the two tags just as setNodeActionTag does, or a tag that was set
    // wouldn't be found again.
    return base ? base->getAnimationActionTag() : node->getTimelineTag();
}

void KVActionTimeline::setNodeActionTag(Node* node, int tag) {
    if (KVBase* base = KVBase::convertToKVBase(node)) {
        base->setAnimationActionTag(tag);
    } else {
        node->setTimelineTag(tag);
    }
}

KVActionTimeline* KVActionTimeline::clone() const {
    auto* copy = create<KVActionTimeline>();
    copyContentTo(*copy);
    return copy;
}

bool KVActionTimeline::isDone() const {
    // Being stopped isn't enough: an animation paused midway isn't done.
    return !isPlaying() && getCurrentFrame() >= getEndFrame();
}

// Binding

void KVActionTimeline::startWithTarget(Node* node) {
    ActionTimeline::start(node);
    if (m_animationTarget) {
        for (const auto& timeline : getTimelines()) timeline->setNode(m_animationTarget);
    } else {
        forEachAnimatedDescendant(node, [](Node* animated, Timeline& timeline) { timeline.setNode(animated); });
    }
}

void KVActionTimeline::setAnimationTarget(Node* node) {
    m_animationTarget = node;
}

void KVActionTimeline::gotoFrame(Node* node, int /*index*/) {
    startWithTarget(node);
    gotoFrameAndPause(0);
}

void KVActionTimeline::stopAllNodeAction(Node* node) const {
    forEachAnimatedDescendant(node, [](Node* animated, Timeline&) { animated->stopAllActions(); });
}

void KVActionTimeline::forEachAnimatedDescendant(Node* node,
                                                 const std::function<void(Node*, Timeline&)>& function) const {
    foreachNodeDescendant(node, [&](Node* descendant) {
        const int tag = getNodeActionTag(descendant);
        // A tag of 0 marks a node that isn't animated.
        if (tag == 0) return;
        for (const auto& timeline : getTimelines()) {
            if (timeline->getActionTag() == tag) function(descendant, *timeline);
        }
    });
}

// Named ranges

float KVActionTimeline::getAnimationDuration(const std::string& name) const {
    // An empty name means the whole animation.
    const auto range = name.empty() ? FrameRange{0, getDuration()} : findRange(name);
    if (!range || getTimeSpeed() == 0) return 0;
    // A range from 30 to 90 counts 60 frames, and at speed 2 it takes half as long as at speed 1.
    // The test above keeps a speed of 0 out of the division.
    return (static_cast<float>(range->end) - static_cast<float>(range->start)) / (getTimeSpeed() * kFramesPerSecond);
}

void KVActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool framesOnly) {
    const auto range = findRange(name);
    if (!range) return;
    removeTimelinesIf([&](const Timeline& timeline) {
        const Timeline::Frames keys = timeline.getFrames();
        // Relies on keys in ascending order. For a range of 10 to 20, keys from 0 to 9 lose their
        // timeline, while keys from 5 to 30 keep it because they span the range; a timeline
        // without keys stays too.
        return !keys.empty() &&
               (keys.back()->getFrameIndex() < range->start || keys.front()->getFrameIndex() > range->end);
    });
    if (!framesOnly) return;
    for (const auto& timeline : getTimelines()) timeline->removeFramesOutside(range->start, range->end);
}

// Position keys

void KVActionTimeline::setPositionFrameOffset(Vec2 offset) {
    editPositionFrames([&](const auto& keys, Node*) {
        // Offsets add up, so a second call moves the keys again.
        for (PositionFrame* key : keys) key->setValue(key->getValue() + offset);
    });
}

void KVActionTimeline::setPositionFrameOffset(const std::string& nodeName, Vec2 offset) {
    editPositionFrames([&](const auto& keys, Node* node) {
        if (!node || node->getName() != nodeName) return;
        for (PositionFrame* key : keys) key->setValue(key->getValue() + offset);
    });
}

void KVActionTimeline::setPositionFrameRelative(Node* node) {
    // Keys laid out around (0, 0) then play around the place where the node stands at this moment.
    setPositionFrameOffset(node->getPosition());
}

void KVActionTimeline::setFirstKeyframePosition() {
    editPositionFrames([](const auto& keys, Node* node) {
        if (node) keys.front()->setValue(node->getPosition());
    });
}

void KVActionTimeline::setLastKeyframePosition(Vec2 position) {
    editPositionFrames([&](const auto& keys, Node*) { keys.back()->setValue(position); });
}

void KVActionTimeline::setKeyframePosition(int keyframe, Vec2 position) {
    editPositionFrames([&](const auto& keys, Node*) {
        // The index counts position keys, not frames: with keys at frames 0, 15 and 40, index 2 is
        // the one at 40. An index out of range changes nothing.
        if (keyframe >= 0 && keyframe < std::ssize(keys)) keys[keyframe]->setValue(position);
    });
}

/// Runs the edit for each timeline that has position keys.
void KVActionTimeline::editPositionFrames(const PositionEdit& edit) {
    for (const auto& timeline : getTimelines()) {
        std::vector<PositionFrame*> keys;
        for (const auto& frame : timeline->getFrames()) {
            if (auto* key = dynamic_cast<PositionFrame*>(frame.get())) keys.push_back(key);
        }
        // The edits take the first and last key without a test, which this makes possible.
        if (keys.empty()) continue;
        edit(keys, timeline->getNode());
        // Applies the new values at the current position at once while the animation plays.
        if (isPlaying()) timeline->seek(getPosition());
    }
}

}  // namespace hollimo
