/*
 * Plays the sorted keys of one timeline on its node. The number of keys passed is the state that
 * links the calls: `seek` counts it afresh and enters just the key that applies, `advance` raises
 * it one key at a time, and both then tween from the last key passed towards the next.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<Timeline> Timeline::clone() const {
    auto copy = std::make_unique<Timeline>(m_actionTag);
    copy->m_frames.reserve(m_frames.size());
    for (const auto& frame : m_frames) copy->addFrame(frame->clone());
    return copy;
}

void Timeline::setNode(Node* node) {
    m_node = node;
}

void Timeline::addFrame(std::unique_ptr<Frame> frame) {
    frame->m_timeline = this;
    // The binary searches here rely on this order, so an index must not change once its frame is
    // added.
    const auto place = std::ranges::upper_bound(m_frames, frame->getFrameIndex(), {}, &Frame::getFrameIndex);
    m_frames.insert(place, std::move(frame));
}

Timeline::Frames Timeline::getFramesBetween(int first, int last) const {
    const auto begin = std::ranges::lower_bound(m_frames, first, {}, &Frame::getFrameIndex);
    // The span looks into `m_frames`, so adding or removing frames makes it invalid.
    return {begin, std::ranges::upper_bound(begin, m_frames.end(), last, {}, &Frame::getFrameIndex)};
}

void Timeline::removeFramesOutside(int first, int last) {
    std::erase_if(m_frames,
                  [&](const auto& frame) { return frame->getFrameIndex() < first || frame->getFrameIndex() > last; });
    // The old count could exceed the frames that are left.
    m_keysPassed = 0;
}

void Timeline::seek(double position) {
    if (!m_node || m_frames.empty()) return;
    m_keysPassed = countKeysUpTo(position);
    // Before the first key no key counts as passed, yet the first one is applied; `advance` enters
    // it again on reaching it.
    enter(m_keysPassed > 0 ? m_keysPassed - 1 : 0, static_cast<int>(position));
    tween(position);
}

void Timeline::advance(double position) {
    if (!m_node) return;
    for (const size_t reached = countKeysUpTo(position); m_keysPassed < reached; ++m_keysPassed) {
        enter(m_keysPassed, m_frames[m_keysPassed]->getFrameIndex());
    }
    tween(position);
}

size_t Timeline::countKeysUpTo(double position) const {
    return std::ranges::upper_bound(m_frames, position, std::less{}, &Frame::getFrameIndex) - m_frames.begin();
}

void Timeline::enter(size_t key, int currentIndex) {
    m_frames[key]->onEnter(key + 1 < m_frames.size() ? m_frames[key + 1].get() : nullptr, currentIndex);
}

void Timeline::tween(double position) {
    if (m_keysPassed == 0 || m_keysPassed >= m_frames.size()) return;
    Frame& from = *m_frames[m_keysPassed - 1];
    const Frame& to = *m_frames[m_keysPassed];
    const double start = from.getFrameIndex();
    // On the key itself `onEnter` has already set the value. Between keys 10 and 20, position 15
    // gives a fraction of 0.5.
    if (!from.isTween() || position <= start) return;
    from.tweenTo(to, from.easedProgress(static_cast<float>((position - start) / (to.getFrameIndex() - start))));
}

}  // namespace engine
