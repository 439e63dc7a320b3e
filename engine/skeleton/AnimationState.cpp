/*
 * Runs the animation tracks in two steps: `update` moves each current entry on and swaps in a
 * queued one when it is due, and `apply` poses the skeleton from the lowest track up and reports
 * progress. Immediate and queued starts both end in `start`, which sets up the mix and sends End
 * before Start. A listener may change tracks from inside a notification, so state is altered
 * before the call, entries are held by a `RefPtr` during it, and what is current is looked up
 * again after it.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>

#include "engine/skeleton/Animation.h"

namespace engine::skeletal {

void AnimationState::setMix(const Animation& from, const Animation& to, float duration) {
    // The pair is ordered and goes by address: a mix from walk to run says nothing of run to walk.
    // Start times that `addAnimation` has already worked out keep the old mix.
    m_mixes[{&from, &to}] = duration;
}

TrackEntry* AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
    if (!ensureTrack(track)) {
        return nullptr;
    }
    const auto entry = makeRef<TrackEntry>(animation, loop);
    // Cleared before `start`, so that whatever a listener queues while being notified survives.
    m_tracks[track].queue.clear();
    start(track, entry);
    // A listener may have replaced it already.
    return getCurrent(track) == entry.get() ? entry.get() : nullptr;
}

TrackEntry* AnimationState::addAnimation(int track, const Animation& animation, bool loop, float delay) {
    if (!getCurrent(track)) {
        return setAnimation(track, animation, loop);
    }
    auto& [current, queue] = m_tracks[track];
    const Animation& before = (queue.empty() ? current : queue.back())->getAnimation();
    const auto entry = makeRef<TrackEntry>(animation, loop);
    // With a 2 second animation before it and a mix of 0.5, a delay of 0 gives 1.5, so the fade
    // takes up that animation's last half second; a delay of -0.25 gives 1.25.
    entry->m_startTime = delay > 0 ? delay : before.getDuration() - getMix(before, animation) + delay;
    queue.push_back(entry);
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (const RefPtr<TrackEntry> ended = getCurrent(track)) {
        // Emptied first, so that an animation the listener starts on hearing of the end is not
        // wiped out.
        m_tracks[track] = {};
        notify(*ended, {TrackEvent::Type::End, track});
    }
}

void AnimationState::clearTracks() {
    for (int track = 0; track < getTrackCount(); ++track) {
        clearTrack(track);
    }
}

TrackEntry* AnimationState::getCurrent(int track) const {
    return track >= 0 && track < getTrackCount() ? m_tracks[track].current.get() : nullptr;
}

void AnimationState::update(float seconds) {
    for (int track = 0; track < getTrackCount(); ++track) {
        TrackEntry* current = getCurrent(track);
        if (!current) {
            continue;
        }
        current->advance(seconds);
        const auto& queue = m_tracks[track].queue;
        if (queue.empty()) {
            if (current->m_finished) {
                clearTrack(track);
            }
        } else if (!current->m_fresh && current->m_reportedTime >= queue.front()->m_startTime) {
            // Going by the reported time lets the outgoing animation show its last pose and complete first.
            startQueued(track, seconds);
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    for (int track = 0; track < getTrackCount(); ++track) {
        if (TrackEntry* current = getCurrent(track)) {
            current->pose(skeleton);
            reportProgress(track, current);
        }
    }
}

bool AnimationState::ensureTrack(int track) {
    if (track < 0 || track >= kMaxTracks) {
        return false;
    }
    // Grows only: asking for track 5 first makes empty tracks 0 to 4 as well.
    m_tracks.resize(std::max(getTrackCount(), track + 1));
    return true;
}

void AnimationState::start(int track, RefPtr<TrackEntry> entry) {
    const RefPtr<TrackEntry> ended = std::exchange(m_tracks[track].current, entry);
    if (ended) {
        entry->m_mixDuration = getMix(ended->getAnimation(), entry->getAnimation());
        entry->m_previous = entry->m_mixDuration > 0 ? ended.get() : nullptr;
        // Cuts the older link, so that quick changes cannot build an ever longer chain of entries.
        ended->m_previous = nullptr;
        notify(*ended, {TrackEvent::Type::End, track});
    }
    // The End listener may have replaced the entry, which then gets no Start.
    if (getCurrent(track) == entry.get()) {
        notify(*entry, {TrackEvent::Type::Start, track});
    }
}

void AnimationState::startQueued(int track, float seconds) {
    auto& queue = m_tracks[track].queue;
    const RefPtr<TrackEntry> next = queue.front();
    queue.erase(queue.begin());
    // `update` has given this step to the outgoing entry only, so the incoming one gets it here.
    next->advance(seconds);
    start(track, next);
}

/// Stops as soon as a listener has put something else on the track.
void AnimationState::reportProgress(int track, RefPtr<TrackEntry> entry) {
    const TrackEntry::Progress progress = entry->takeProgress();
    for (const Event* event : progress.events) {
        notify(*entry, {TrackEvent::Type::Event, track, 0, event});
        if (getCurrent(track) != entry.get()) {
            return;
        }
    }
    if (progress.completedLoops) {
        notify(*entry, {TrackEvent::Type::Complete, track, *progress.completedLoops});
    }
}

void AnimationState::notify(TrackEntry& entry, const TrackEvent& event) const {
    if (m_listener) {
        m_listener(entry, event);
    }
}

float AnimationState::getMix(const Animation& from, const Animation& to) const {
    const auto mix = m_mixes.find({&from, &to});
    return mix != m_mixes.end() ? mix->second : 0;
}

}  // namespace engine::skeletal
