/*
 * Drives a set of timelines from one clock that counts in frames. A step turns its seconds into a
 * position, hands that to the timelines, fires the event frames passed since the step before, and
 * at the end of the range runs the last-frame callback and then stops or begins another pass.
 * Every play, pause and stop raises one counter, which a step compares around its callbacks to
 * learn whether it may go on.
 */
#include "engine/timeline/ActionTimeline.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/timeline/Frames.h"
#include "engine/timeline/Timeline.h"

namespace engine {
namespace {

/// Sixty steps of 1/60 s must come to frame 60, not to a hair before it.
double snapToFrame(double position) {
    // In frames: 59.9996 becomes 60, so its events fire in this step, while 59.99 stays as it is.
    constexpr double kTolerance = 1e-3;
    const double nearest = std::round(position);
    return std::abs(position - nearest) < kTolerance ? nearest : position;
}

}  // namespace

ActionTimeline::ActionTimeline() = default;
ActionTimeline::~ActionTimeline() = default;

void ActionTimeline::addTimeline(std::unique_ptr<Timeline> timeline) {
    timeline->m_action = this;
    // The upper bound puts a timeline behind those with the same tag, which keeps the order of
    // adding.
    const auto place = std::ranges::upper_bound(m_timelines, timeline->getActionTag(), {}, &Timeline::getActionTag);
    m_timelines.insert(place, std::move(timeline));
}

void ActionTimeline::removeTimelinesIf(const std::function<bool(const Timeline&)>& condition) {
    std::erase_if(m_timelines, [&](const auto& timeline) { return condition(*timeline); });
}

std::optional<FrameRange> ActionTimeline::findRange(const std::string& name) const {
    const auto found = m_ranges.find(name);
    if (found == m_ranges.end()) return std::nullopt;
    return found->second;
}

ActionTimeline* ActionTimeline::clone() const {
    auto* copy = create<ActionTimeline>();
    copyContentTo(*copy);
    return copy;
}

void ActionTimeline::copyContentTo(ActionTimeline& copy) const {
    copy.m_duration = m_duration;
    copy.m_timeSpeed = m_timeSpeed;
    copy.m_ranges = m_ranges;
    for (const auto& timeline : m_timelines) copy.addTimeline(timeline->clone());
}

bool ActionTimeline::play(const std::string& name, bool loop) {
    const auto range = findRange(name);
    if (range) gotoFrameAndPlay(range->start, range->end, loop);
    return range.has_value();
}

void ActionTimeline::gotoFrameAndPlay(int start, int end, bool loop) {
    ++m_orders;
    // An end before the start is raised to it, so 10 to 5 plays frame 10 alone and the length in
    // `step` is never negative.
    m_range = {start, std::max(start, end)};
    m_loop = loop;
    m_playing = true;
    beginPass();
}

void ActionTimeline::gotoFrameAndPause(int index) {
    ++m_orders;
    m_playing = false;
    seek(index);
}

void ActionTimeline::stop() {
    ++m_orders;
    m_playing = false;
    Action::stop();
}

void ActionTimeline::step(float seconds) {
    if (!m_playing) return;
    // A callback may drop the last other reference to this action, whose members are still read
    // afterwards.
    const RefPtr<ActionTimeline> keepAlive(this);
    const double goal = snapToFrame(m_position + static_cast<double>(seconds) * m_timeSpeed * kFramesPerSecond);
    // The position is first held at the end, so that the last events fire before the last-frame
    // callback.
    if (!advance(std::min<double>(goal, m_range.end)) || goal < m_range.end || !finishPass() || !m_loop) return;

    beginPass();
    // What the step overshot is carried into the new pass. With a range of 10 to 40 and a goal of
    // 85, 45 frames are left over, 45 mod 30 is 15, and the pass goes on at 25. Whole passes in
    // between are dropped, so a step finishes at most one.
    const double length = static_cast<double>(m_range.end) - m_range.start;
    // A range of one frame makes one pass a step.
    if (length > 0 && std::isfinite(goal)) std::ignore = advance(m_range.start + std::fmod(goal - m_range.end, length));
}

void ActionTimeline::seek(int index) {
    m_position = index;
    for (const auto& timeline : m_timelines) timeline->seek(m_position);
}

void ActionTimeline::beginPass() {
    // With nothing marked as fired, the first step also fires the events of the start frame, which
    // `seek` shows silently.
    m_firedUpTo.reset();
    seek(m_range.start);
}

/// This and the next two answer false when a callback has overruled the step.
bool ActionTimeline::advance(double position) {
    m_position = position;
    for (const auto& timeline : m_timelines) timeline->advance(position);
    return fireEventsUpTo(static_cast<int>(std::floor(position)));
}

bool ActionTimeline::fireEventsUpTo(int index) {
    // An empty optional is less than any index, so the first step of a pass gets through.
    if (m_firedUpTo >= index) return true;
    const int first = m_firedUpTo ? *m_firedUpTo + 1 : m_range.start;
    // Set before the callbacks run, because one that restarts the action resets it, and a later
    // write would undo that.
    m_firedUpTo = index;

    // Copied, because a callback may change the timelines.
    std::multimap<int, std::string> due;
    // The map puts the events of all timelines in frame order; those on the same frame keep the
    // order of the timelines.
    for (const auto& timeline : m_timelines) {
        for (const auto& frame : timeline->getFramesBetween(first, index)) {
            const auto* event = dynamic_cast<const EventFrame*>(frame.get());
            if (event) due.emplace(event->getFrameIndex(), event->getValue());
        }
    }

    const unsigned orders = m_orders;
    for (const auto& [frameIndex, name] : due) {
        // Called through a copy, so that a callback may replace itself while it runs.
        if (const auto callback = m_onFrameEvent) callback(name);
        if (m_orders != orders) return false;
    }
    return true;
}

bool ActionTimeline::finishPass() {
    // Settled before the callback, so that a play started in there is not switched off again.
    m_playing = m_loop;
    const unsigned orders = m_orders;
    if (const auto callback = m_onLastFrame) callback();
    return m_orders == orders;
}

}  // namespace engine
