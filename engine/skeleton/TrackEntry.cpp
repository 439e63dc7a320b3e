#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/skeleton/Animation.h"

namespace engine::skeletal {
namespace {

constexpr float kBeforeStart = -1;
constexpr float kAfterEnd = std::numeric_limits<float>::infinity();

/// Takes the listener by value, since it may replace itself.
template <class Listener, class... Arguments>
void callIfSet(Listener listener, const Arguments&... arguments) {
    if (listener) {
        listener(arguments...);
    }
}

}  // namespace

void TrackListeners::notify(const TrackEvent& event) const {
    switch (event.type) {
        case TrackEvent::Type::Start: return callIfSet(onStart, event.track);
        case TrackEvent::Type::End: return callIfSet(onEnd, event.track);
        case TrackEvent::Type::Complete: return callIfSet(onComplete, event.track, event.loopCount);
        case TrackEvent::Type::Event: return callIfSet(onEvent, event.track, *event.event);
    }
}

void TrackEntry::setTime(double time) {
    m_time = m_reportedTime = time;
    m_fresh = true;
    m_finished = false;
}

void TrackEntry::advance(float seconds) {
    const float step = seconds * m_timeScale;
    m_time += step;
    if (m_previous) {
        m_previous->m_time += step;
        m_mixTime += std::abs(step);
    }
}

void TrackEntry::pose(Skeleton& skeleton) const {
    if (m_previous) {
        m_previous->m_animation.apply(skeleton, m_previous->getAnimationTime());
    }
    m_animation.apply(skeleton, getAnimationTime(), m_previous ? std::min(m_mixTime / m_mixDuration, 1.0f) : 1);
}

TrackEntry::Progress TrackEntry::takeProgress() {
    const double from = std::exchange(m_reportedTime, m_time);
    const bool fresh = std::exchange(m_fresh, false);
    if (m_mixTime >= m_mixDuration) {
        m_previous = nullptr;
    }
    Progress progress = isWrapping() ? progressOfLoop(from, fresh) : progressOfSinglePass(from, fresh);
    m_finished = m_finished || (!m_loop && progress.completedLoops);
    return progress;
}

TrackEntry::Progress TrackEntry::progressOfSinglePass(double from, bool fresh) const {
    const float duration = m_animation.getDuration();
    const bool forwards = m_time >= from;
    const float start = std::clamp(static_cast<float>(from), 0.0f, duration);
    const float end = getAnimationTime();

    Progress progress;
    m_animation.collectEvents(fresh && forwards && start == 0 ? kBeforeStart : start, end, progress.events);
    if (end == (forwards ? duration : 0) && (fresh || start != end)) {
        progress.completedLoops = 1;
    }
    return progress;
}

TrackEntry::Progress TrackEntry::progressOfLoop(double from, bool fresh) const {
    const float duration = m_animation.getDuration();
    const double firstPass = std::floor(from / duration);
    const double lastPass = std::floor(m_time / duration);
    const bool forwards = m_time >= from;
    auto start = static_cast<float>(from - firstPass * duration);
    if (fresh && forwards && start == 0) {
        start = kBeforeStart;
    }

    Progress progress;
    if (firstPass != lastPass) {
        // Passes that were jumped over whole are not played back: a long stall must not flood the listeners.
        m_animation.collectEvents(start, forwards ? kAfterEnd : kBeforeStart, progress.events);
        start = forwards ? kBeforeStart : kAfterEnd;
        progress.completedLoops =
            static_cast<int>(std::min<double>(std::abs(lastPass), std::numeric_limits<int>::max()));
    }
    m_animation.collectEvents(start, getAnimationTime(), progress.events);
    return progress;
}

bool TrackEntry::isWrapping() const {
    return m_loop && m_animation.getDuration() > 0;
}

float TrackEntry::getAnimationTime() const {
    const float duration = m_animation.getDuration();
    const double time = isWrapping() ? m_time - std::floor(m_time / duration) * duration : m_time;
    return std::clamp(static_cast<float>(time), 0.0f, duration);
}

}  // namespace engine::skeletal
