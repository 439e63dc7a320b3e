#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/skeleton/TrackEntry.h"

namespace engine::skeletal {

/// Plays animations on numbered tracks, each with a queue; higher tracks are laid over lower ones.
/// An animation that does not loop leaves its track one update after it has completed, and its last pose stays.
/// The listener may change any track at any time.
class AnimationState {
public:
    using Listener = std::function<void(TrackEntry& entry, const TrackEvent& event)>;

    static constexpr int kMaxTracks = 64;

    void setListener(Listener listener) { m_listener = std::move(listener); }
    /// Makes `to` fade in over that many seconds whenever it follows `from`.
    void setMix(const Animation& from, const Animation& to, float duration);

    /// Replaces what the track plays and has queued. Null for a track number out of range.
    TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
    /// Queues the animation to start `delay` seconds after the start of the one before it; with a delay of 0 or
    /// less, that long before its end. On an empty track it starts at once.
    TrackEntry* addAnimation(int track, const Animation& animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    TrackEntry* getCurrent(int track) const;

    /// Moves time on, or back, and starts what is due.
    void update(float seconds);
    /// Poses the skeleton and reports the events and completions passed since the last call.
    void apply(Skeleton& skeleton);

private:
    struct Track {
        RefPtr<TrackEntry> current;
        std::vector<RefPtr<TrackEntry>> queue;
    };

    int getTrackCount() const { return static_cast<int>(m_tracks.size()); }
    bool ensureTrack(int track);
    void start(int track, RefPtr<TrackEntry> entry);
    void startQueued(int track, float seconds);
    void reportProgress(int track, RefPtr<TrackEntry> entry);
    void notify(TrackEntry& entry, const TrackEvent& event) const;
    float getMix(const Animation& from, const Animation& to) const;

    std::vector<Track> m_tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> m_mixes;
    Listener m_listener;
};

}  // namespace engine::skeletal
