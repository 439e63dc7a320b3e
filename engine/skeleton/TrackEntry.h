#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::skeletal {

class Animation;
class Skeleton;
struct Event;

using StartListener = std::function<void(int track)>;
using EndListener = std::function<void(int track)>;
using CompleteListener = std::function<void(int track, int loopCount)>;
using EventListener = std::function<void(int track, const Event& event)>;

/// Something that happened on a track.
struct TrackEvent {
    enum class Type {
        Start,     ///< An animation became the track's current one.
        End,       ///< It was replaced, cleared or had run out.
        Complete,  ///< It reached its end; a looping one does so once a pass.
        Event,     ///< It passed an event key.
    };

    Type type = Type::Start;
    int track = 0;
    int loopCount = 0;
    const skeletal::Event* event = nullptr;
};

/// One listener for each kind of track event. A listener may replace itself while it runs.
struct TrackListeners {
    void notify(const TrackEvent& event) const;

    StartListener onStart;
    EndListener onEnd;
    CompleteListener onComplete;
    EventListener onEvent;
};

/// One playing of an animation on a track. Hold it in a `RefPtr` to use it after it may have ended.
class TrackEntry : public Ref {
public:
    TrackEntry(const Animation& animation, bool loop) : m_animation(animation), m_loop(loop) {}

    const Animation& getAnimation() const { return m_animation; }
    bool isLooping() const { return m_loop; }

    /// Seconds played; it counts on through the passes of a loop.
    double getTime() const { return m_time; }
    /// Jumps without sending the events in between.
    void setTime(double time);

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    TrackListeners listeners;

private:
    friend class AnimationState;

    /// What playing has passed since it was last asked.
    struct Progress {
        std::vector<const Event*> events;
        std::optional<int> completedLoops;
    };

    void advance(float seconds);
    void pose(Skeleton& skeleton) const;
    Progress takeProgress();
    Progress progressOfSinglePass(double from, bool fresh) const;
    Progress progressOfLoop(double from, bool fresh) const;
    bool isWrapping() const;
    float getAnimationTime() const;

    const Animation& m_animation;
    bool m_loop;
    float m_timeScale = 1;
    double m_time = 0;
    double m_reportedTime = 0;
    bool m_fresh = true;      ///< Nothing was reported yet, so keys at the very start are still due.
    bool m_finished = false;  ///< Does not loop, and has completed.

    double m_startTime = 0;         ///< While queued: the time of the entry before it at which it takes over.
    RefPtr<TrackEntry> m_previous;  ///< What it is fading in over.
    float m_mixTime = 0;
    float m_mixDuration = 0;
};

}  // namespace engine::skeletal
