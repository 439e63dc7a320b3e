#pragma once

#include "engine/core/Geometry.h"
#include "engine/timeline/ActionTimeline.h"
#include "framework/Namespace.h"

namespace engine {
class Frame;
class Json;
struct PositionFrame;
}  // namespace engine

namespace hollimo {

/// The animation of a 2.x layout. It finds its nodes by their action tags, and leaves its node when a play has ended.
/// `setFrameEventCallback` and `setLastFrameCallback` are the base's.
class KVActionTimeline : public ActionTimeline {
public:
    /// The tag of every play that a layout starts.
    static constexpr int kActionTag = 32019;

    /// From the "Content" of a layout; null when that has no animation. The file is for the log.
    static KVActionTimeline* createActionTimeline(const Json& content, const std::string& file = {});

    /// The tag by which timelines find a node; 0 for a node that is not animated.
    static int getNodeActionTag(Node* node);
    static void setNodeActionTag(Node* node, int tag);

    KVActionTimeline* clone() const override;
    void start(Node* target) override { startWithTarget(target); }
    bool isDone() const override;

    /// Binds every timeline: to the animation target if there is one, else to the descendant with its action tag.
    void startWithTarget(Node* node);
    void setAnimationTarget(Node* node);
    /// Binds to the node and shows frame 0, whatever the index, without running.
    void gotoFrame(Node* node, int index);
    /// Stops all actions of those descendants that this action has timelines for.
    void stopAllNodeAction(Node* node) const;

    /// In seconds: of the whole animation for an empty name, and 0 for an unknown one.
    float getAnimationDuration(const std::string& name) const;
    /// Drops the timelines whose keys all lie before the named range or all after it; with `framesOnly`, also every
    /// other key outside it.
    void removeOtherAnimationTimeline(const std::string& name, bool framesOnly);

    // Moving the position keys. A play under way shows the change at once.

    void setPositionFrameOffset(Vec2 offset);
    /// Only for the node of that name.
    void setPositionFrameOffset(const std::string& nodeName, Vec2 offset);
    /// Makes the keys count from where the node is now.
    void setPositionFrameRelative(Node* node);
    /// Each node sets out from where it is now.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    /// `keyframe` counts the keys of each timeline, from 0.
    void setKeyframePosition(int keyframe, Vec2 position);

private:
    /// Null for an item that is no timeline.
    static std::unique_ptr<Timeline> readTimeline(const Json& json);
    static void readFrameEasingData(Frame& frame, const Json& json);

    using PositionEdit = std::function<void(const std::vector<PositionFrame*>& keys, Node* node)>;
    void editPositionFrames(const PositionEdit& edit);
    void forEachAnimatedDescendant(Node* node, const std::function<void(Node*, Timeline&)>& function) const;

    WeakPtr<Node> m_animationTarget;
};

/// Receives a play after it has been given to its node and before it starts.
using KVTimelineCallback = std::function<void(KVActionTimeline*)>;

/// Depth first, parents before their children. A nested layout is visited but not entered.
void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& function);

}  // namespace hollimo
