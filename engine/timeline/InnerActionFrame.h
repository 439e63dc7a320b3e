#pragma once

#include <string>

#include "engine/timeline/Frame.h"

namespace engine {

enum class InnerActionType { Loop, NoLoop, SingleFrame };

/// What to play of an animation that lies inside another.
struct InnerAction {
    /// The name that stands for the whole inner animation.
    static constexpr const char* kAllFrames = "-- ALL --";

    InnerActionType type = InnerActionType::SingleFrame;
    int singleFrameIndex = 0;
    /// The range goes by its name, or by the two indexes.
    bool enterByName = false;
    std::string animationName = {};
    int startIndex = 0;
    int endIndex = 0;
};

/// A key that starts the animation of a node which has one of its own. Whoever knows such nodes overrides `onEnter`.
class InnerActionFrame : public Frame {
public:
    explicit InnerActionFrame(InnerAction action) : m_action(std::move(action)) {}

    const InnerAction& getInnerAction() const { return m_action; }

private:
    InnerAction m_action;
};

}  // namespace engine
