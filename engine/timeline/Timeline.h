#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/timeline/Frame.h"

namespace engine {

class ActionTimeline;

/// The key frames of one property of one node. Before its first key and after its last, that key applies.
/// A key sets the property once, when it comes into force, so that a node at rest is free to be moved by others.
class Timeline {
public:
    using Frames = std::span<const std::unique_ptr<Frame>>;

    /// The action tag names the node that is meant.
    explicit Timeline(int actionTag) : m_actionTag(actionTag) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// A copy that is bound to no node and belongs to no action.
    std::unique_ptr<Timeline> clone() const;

    int getActionTag() const { return m_actionTag; }
    ActionTimeline* getAction() const { return m_action; }
    void setNode(Node* node);
    /// Null while unbound, and once the node is gone.
    Node* getNode() const { return m_node; }

    /// In any order.
    void addFrame(std::unique_ptr<Frame> frame);
    /// By ascending index.
    Frames getFrames() const { return m_frames; }
    /// Those whose index is from `first` to `last`.
    Frames getFramesBetween(int first, int last) const;
    void removeFramesOutside(int first, int last);

    /// Jumps to a position, in frames.
    void seek(double position);
    /// Goes on to a later position, entering every key on the way.
    void advance(double position);

private:
    friend class ActionTimeline;

    size_t countKeysUpTo(double position) const;
    void enter(size_t key, int currentIndex);
    void tween(double position);

    int m_actionTag;
    ActionTimeline* m_action = nullptr;
    WeakPtr<Node> m_node;
    std::vector<std::unique_ptr<Frame>> m_frames;
    size_t m_keysPassed = 0;
};

}  // namespace engine
