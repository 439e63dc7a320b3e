/*
 * Starts a nested layout's own animation when the outer one reaches this key, choosing the range
 * by name or index and cutting it to the time that the outer one has left.
 */
#include "framework/layout/KVInnerActionFrame.h"

#include "engine/timeline/Timeline.h"
#include "framework/layout/KVLayerJson2x.h"

namespace hollimo {

void KVInnerActionFrame::onEnter(const Frame* /*next*/, int currentIndex) {
    auto* nested = dynamic_cast<KVLayerJson2x*>(getNode());
    // Entering the timeline beyond this key starts nothing; the index must match exactly.
    if (!nested || !nested->getActionTimeline() || currentIndex != getFrameIndex()) return;

    KVActionTimeline* play = nested->runInnerAction();
    const InnerAction& action = getInnerAction();
    if (action.type == InnerActionType::SingleFrame) return play->gotoFrameAndPause(action.singleFrameIndex);

    const FrameRange range = rangeIn(*play);
    const int64_t remaining = int64_t{getTimeline()->getAction()->getDuration()} - getFrameIndex();
    // With an outer duration of 60, this key at 40 and a nested range of 10 to 50, 20 frames
    // remain, so the play ends at 30. The sum is done in 64 bits so that it can't overflow.
    const int64_t end = std::min<int64_t>(range.end, range.start + std::max<int64_t>(remaining, 0));
    play->gotoFrameAndPlay(range.start, static_cast<int>(end), action.type == InnerActionType::Loop);
}

FrameRange KVInnerActionFrame::rangeIn(const ActionTimeline& nested) const {
    const InnerAction& action = getInnerAction();
    const FrameRange byIndex{action.startIndex, action.endIndex};
    if (!action.enterByName) return byIndex;
    if (action.animationName == InnerAction::kAllFrames) return {0, nested.getDuration()};
    return nested.findRange(action.animationName).value_or(byIndex);
}

}  // namespace hollimo
