/*
 * Builds one action per node from an item of a 1.x file, and plays, stops and queries these
 * actions by tag. The constructor does all the reading, and m_parts keeps the finished actions
 * alive between plays. Nodes are held weakly, and one that has been destroyed is skipped. Since
 * queries go by tag, another action with the same tag on the node counts as this animation.
 */
#include "framework/layout/KVJsonAnimation.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/layout/JsonValues.h"

namespace hollimo {
namespace {

/// As far as `ElasticIn` the format counts as `Ease` does; then it skips three curves.
Ease easeOfTweenType(int type) {
    constexpr Ease kLaterCurves[] = {Ease::BackOut, Ease::BackInOut, Ease::BounceIn, Ease::BounceOut,
                                     Ease::BounceInOut};
    constexpr int kFirstLater = static_cast<int>(Ease::ElasticIn) + 1;
    // Negative types and those past the end of the table play without easing; the first type after
    // ElasticIn is BackOut.
    if (type < 0 || type >= kFirstLater + std::ssize(kLaterCurves)) return Ease::Linear;
    return type < kFirstLater ? static_cast<Ease>(type) : kLaterCurves[type - kFirstLater];
}

/// Positions count from the parent's anchor, which is `origin`.
TimedAction* readJsonNodeAnimationFrame(const Json& frame, float seconds, Vec2 origin) {
    // One curve eases the whole step, since move, turn, scale and fade run side by side for the
    // same time. With an origin of (100, 50), a position of (10, -20) leads to (110, 30).
    return eased(easeOfTweenType(frame.getInt("tweenType")),
                 spawn(moveTo(seconds, origin + Vec2{frame.getFloat("positionx"), frame.getFloat("positiony")}),
                       rotateTo(seconds, frame.getFloat("rotation")),
                       scaleTo(seconds, frame.getFloat("scalex", 1), frame.getFloat("scaley", 1)),
                       fadeTo(seconds, jsonValues::readByte(frame["opacity"]))));
}

}  // namespace

KVJsonAnimation::KVJsonAnimation(const Json& json, const NodeFinder& findNode) : m_loop(json.getBool("loop")) {
    const float unitTime = json.getFloat("unittime", 0.1F);
    for (const Json& item : json["actionnodelist"]) {
        Node* node = findNode(item.getString("name"));
        if (!node || item["actionframelist"].empty()) continue;
        m_parts.push_back({node, readJsonNodeAnimation(*node, item, unitTime)});
    }
}

Action* KVJsonAnimation::readJsonNodeAnimation(const Node& node, const Json& json, float unitTime) {
    const Vec2 origin = node.getParent() ? node.getParent()->getAnchorPointInPoints() : Vec2{};
    std::vector<TimedAction*> steps;
    float time = 0;
    for (const Json& frame : json["actionframelist"]) {
        // Keys hold absolute times but steps need lengths: at 0.1 s per unit, the ids 0, 5 and 15
        // give steps of 0, 0.5 and 1 s. The ids must ascend, or a length turns negative.
        const float frameTime = static_cast<float>(frame.getInt("frameid")) * unitTime;
        steps.push_back(readJsonNodeAnimationFrame(frame, frameTime - time, origin));
        time = frameTime;
    }
    // The node with the latest last key sets the duration; in a loop this is the length of one
    // round.
    m_duration = std::max(m_duration, time);

    Action* action = m_loop ? repeatForever(sequence(steps)) : sequence(steps);
    action->setTag(json.getInt("ActionTag"));
    return action;
}

void KVJsonAnimation::playAnimation(bool stopAll) const {
    for (const auto& [node, action] : m_parts) {
        if (!node) continue;
        if (stopAll) {
            node->stopAllActions();
        } else {
            // Clears an earlier run of this animation, and any other action with that tag, before
            // the action starts again.
            node->stopAllActionsByTag(action->getTag());
        }
        node->runAction(action);
    }
}

void KVJsonAnimation::stopAnimation() const {
    for (const auto& [node, action] : m_parts) {
        if (node) node->stopActionByTag(action->getTag());
    }
}

bool KVJsonAnimation::isAnimationPlaying() const {
    return std::ranges::any_of(
        m_parts, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

}  // namespace hollimo
