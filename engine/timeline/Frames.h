#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/timeline/Frame.h"

/// The kinds of key frame that carry one value.
namespace engine {

/// A key that gives a property of the node a value, which holds until the next key.
template <class Kind, class Value>
class ValueFrame : public Frame {
public:
    explicit ValueFrame(Value value) : m_value(std::move(value)) {}

    const Value& getValue() const { return m_value; }
    void setValue(Value value) { m_value = std::move(value); }

    std::unique_ptr<Frame> clone() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }
    void onEnter(const Frame* /*next*/, int /*currentIndex*/) override { Kind::apply(*getNode(), m_value); }

private:
    Value m_value;
};

/// A key whose value glides towards that of the next key. Between equal keys the node is left alone.
template <class Kind, class Value>
class TweenedFrame : public ValueFrame<Kind, Value> {
public:
    using ValueFrame<Kind, Value>::ValueFrame;

    void tweenTo(const Frame& next, float progress) override {
        const auto* goal = dynamic_cast<const Kind*>(&next);
        if (!goal || goal->getValue() == this->getValue()) return;
        Kind::apply(*this->getNode(), mix(this->getValue(), goal->getValue(), progress));
    }

private:
    static Vec2 mix(Vec2 from, Vec2 to, float t) { return lerp(from, to, t); }
    static uint8_t mix(uint8_t from, uint8_t to, float t) { return toByte(from + (to - from) * t); }
    static Color3B mix(Color3B from, Color3B to, float t) {
        return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)};
    }
};

struct PositionFrame final : TweenedFrame<PositionFrame, Vec2> {
    using TweenedFrame::TweenedFrame;
    static void apply(Node& node, Vec2 position);
};

struct ScaleFrame final : TweenedFrame<ScaleFrame, Vec2> {
    using TweenedFrame::TweenedFrame;
    static void apply(Node& node, Vec2 scale);
};

/// Turns through every degree between two keys, not the shorter way round.
struct RotationSkewFrame final : TweenedFrame<RotationSkewFrame, Vec2> {
    using TweenedFrame::TweenedFrame;
    static void apply(Node& node, Vec2 degrees);
};

struct AnchorPointFrame final : TweenedFrame<AnchorPointFrame, Vec2> {
    using TweenedFrame::TweenedFrame;
    static void apply(Node& node, Vec2 anchor);
};

struct ColorFrame final : TweenedFrame<ColorFrame, Color3B> {
    using TweenedFrame::TweenedFrame;
    static void apply(Node& node, Color3B color);
};

struct AlphaFrame final : TweenedFrame<AlphaFrame, uint8_t> {
    using TweenedFrame::TweenedFrame;
    static void apply(Node& node, uint8_t opacity);
};

struct VisibleFrame final : ValueFrame<VisibleFrame, bool> {
    using ValueFrame::ValueFrame;
    static void apply(Node& node, bool visible);
};

struct ZOrderFrame final : ValueFrame<ZOrderFrame, int> {
    using ValueFrame::ValueFrame;
    static void apply(Node& node, int z);
};

/// Gives a sprite the picture file of that name or, when there is none, the sprite frame.
struct TextureFrame final : ValueFrame<TextureFrame, std::string> {
    using ValueFrame::ValueFrame;
    static void apply(Node& node, const std::string& name);
};

/// Leaves the node alone: the action hands its name to the frame-event callback.
struct EventFrame final : ValueFrame<EventFrame, std::string> {
    using ValueFrame::ValueFrame;
    static void apply(Node& /*node*/, const std::string& /*name*/) {}
};

}  // namespace engine
