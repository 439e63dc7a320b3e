#pragma once

#include <memory>
#include <vector>

namespace engine {

class Node;
class Timeline;

/// A key frame of a timeline: what happens to the node at one frame index, and how it gets from there to the next key.
class Frame {
public:
    /// The tween type of a Bezier curve through the easing parameters. The other types are numbered as `Ease` is.
    static constexpr int kCustomTween = -1;

    virtual ~Frame() = default;
    virtual std::unique_ptr<Frame> clone() const = 0;

    /// To be set before the frame is added to its timeline.
    void setFrameIndex(int index) { m_index = index; }
    int getFrameIndex() const { return m_index; }

    /// Without tweening, the value holds until the next key.
    void setTween(bool tween) { m_tween = tween; }
    bool isTween() const { return m_tween; }
    /// An unknown type is linear.
    void setTweenType(int type) { m_tweenType = type; }
    /// x1, y1, x2, y2...: the two control points of a custom tween, alone or between the curve's two ends.
    void setEasingParameters(std::vector<float> parameters) { m_easingParameters = std::move(parameters); }
    /// How far the value has come when the fraction `t` of the time to the next key has passed.
    float easedProgress(float t) const;

    Timeline* getTimeline() const { return m_timeline; }
    /// The node of its timeline; null while there is none.
    Node* getNode() const;

    /// This key has come into force on a bound timeline: playback has reached it, and `currentIndex` is its own index,
    /// or playback has jumped to `currentIndex` and this is the key that applies there.
    virtual void onEnter(const Frame* /*next*/, int /*currentIndex*/) {}
    /// Shows the value on the way to the next key.
    virtual void tweenTo(const Frame& /*next*/, float /*progress*/) {}

protected:
    Frame() = default;
    Frame(const Frame&) = default;

private:
    friend class Timeline;

    Timeline* m_timeline = nullptr;
    int m_index = 0;
    bool m_tween = true;
    int m_tweenType = 0;
    std::vector<float> m_easingParameters;
};

}  // namespace engine
