#pragma once

#include "engine/timeline/ActionTimeline.h"
#include "engine/timeline/InnerActionFrame.h"
#include "framework/Namespace.h"

namespace hollimo {

/// A key that plays the timeline of a nested layout, for no longer than the outer animation lasts.
class KVInnerActionFrame : public InnerActionFrame {
public:
    using InnerActionFrame::InnerActionFrame;

    std::unique_ptr<Frame> clone() const override { return std::make_unique<KVInnerActionFrame>(*this); }
    void onEnter(const Frame* next, int currentIndex) override;

private:
    FrameRange rangeIn(const ActionTimeline& nested) const;
};

}  // namespace hollimo
