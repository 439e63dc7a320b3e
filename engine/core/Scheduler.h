#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// When a scheduled callback runs. The default is every frame, for ever.
struct Timing {
    static constexpr int kForever = -1;

    /// Seconds between runs; 0 is every frame.
    float interval = 0;
    /// How many runs in all.
    int times = kForever;
    /// Seconds before the first run; with 0 that comes after one interval.
    float delay = 0;
};

/// Runs callbacks frame by frame. Each belongs to an owner (any address) and goes by a key that is unique for that
/// owner. Nothing runs in the frame in which it was scheduled, and a callback may unschedule anything, itself included.
class Scheduler {
public:
    /// Receives the seconds since its last run.
    using Callback = std::function<void(float seconds)>;

    static Scheduler& instance();

    /// Under a key that is in use, the callback and interval are replaced and the time that has passed still counts.
    void schedule(const void* owner, std::string_view key, Callback callback, Timing timing = {});
    /// With no delay: in the next frame.
    void scheduleOnce(const void* owner, std::string_view key, float delay, std::function<void()> callback);
    void unschedule(const void* owner, std::string_view key);
    bool isScheduled(const void* owner, std::string_view key) const;

    /// The owner's one per-frame update. Updates run before all timers, the lowest priority first.
    void scheduleUpdate(const void* owner, Callback callback, int priority = 0);
    void unscheduleUpdate(const void* owner);

    void unscheduleAll(const void* owner);
    /// Stops or restarts time for all that the owner has scheduled so far.
    void setPaused(const void* owner, bool paused);

    /// From any thread: runs the function on the engine's thread, in the next frame.
    void post(std::function<void()> function);

    /// One frame: posted functions, updates, timers.
    void update(float seconds);

private:
    struct State;

    Scheduler();

    std::unique_ptr<State> m_state;
};

}  // namespace engine
