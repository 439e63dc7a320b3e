#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Timeline;

/// A stretch of frames, both ends included. It lasts `end - start` frames.
struct FrameRange {
    int start = 0;
    int end = 0;
};

/// An animation made in the UI editor: timelines of key frames on one clock, and named ranges of that clock.
///
/// A play shows its first frame at once, but calls back only from its steps, so callbacks can be set after starting
/// it. Every event frame of the range, its first and last included, fires exactly once a pass, however slow the steps.
/// A callback may stop or restart the action; the rest of that step is then left out.
class ActionTimeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    ActionTimeline();
    ~ActionTimeline() override;

    // Content

    /// In frames.
    int getDuration() const { return m_duration; }
    void setDuration(int frames) { m_duration = frames; }
    float getTimeSpeed() const { return m_timeSpeed; }
    /// What is negative or no number counts as 0.
    void setTimeSpeed(float speed) { m_timeSpeed = speed > 0 ? speed : 0; }
    static constexpr float getFrameInterval() { return 1.F / kFramesPerSecond; }

    /// Whoever adds a timeline also binds it to its node.
    void addTimeline(std::unique_ptr<Timeline> timeline);
    void removeTimelinesIf(const std::function<bool(const Timeline&)>& condition);
    /// By ascending action tag, and else in the order of adding.
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return m_timelines; }

    /// The first range of a name stays.
    void addRange(const std::string& name, FrameRange range) { m_ranges.emplace(name, range); }
    std::optional<FrameRange> findRange(const std::string& name) const;

    // Playing

    /// False, with nothing changed, for an unknown name.
    bool play(const std::string& name, bool loop);
    void gotoFrameAndPlay(int start, int end, bool loop);
    /// Shows a frame; no event fires.
    void gotoFrameAndPause(int index);

    bool isPlaying() const { return m_playing; }
    int getEndFrame() const { return m_range.end; }
    int getCurrentFrame() const { return static_cast<int>(m_position); }

    using FrameEventCallback = std::function<void(const std::string& name)>;
    void setFrameEventCallback(FrameEventCallback callback) { m_onFrameEvent = std::move(callback); }
    /// Runs at the end of every pass, after the events of the last frame.
    void setLastFrameCallback(std::function<void()> callback) { m_onLastFrame = std::move(callback); }

    /// The content alone: neither the tag nor the callbacks, and bound to nothing.
    ActionTimeline* clone() const override;
    void step(float seconds) override;
    /// Never: it stays on its node, ready for another play.
    bool isDone() const override { return false; }
    void stop() override;

protected:
    void copyContentTo(ActionTimeline& copy) const;
    /// In frames and fractions of one.
    double getPosition() const { return m_position; }

private:
    void seek(int index);
    void beginPass();
    [[nodiscard]] bool advance(double position);
    [[nodiscard]] bool fireEventsUpTo(int index);
    [[nodiscard]] bool finishPass();

    int m_duration = 0;
    float m_timeSpeed = 1;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    std::map<std::string, FrameRange> m_ranges;

    FrameRange m_range;
    double m_position = 0;
    bool m_playing = false;
    bool m_loop = false;
    /// The events of this frame and all before it have fired in this pass.
    std::optional<int> m_firedUpTo;
    /// Counts the plays, pauses and stops, so that a step can tell that a callback has overruled it.
    unsigned m_orders = 0;

    FrameEventCallback m_onFrameEvent;
    std::function<void()> m_onLastFrame;
};

}  // namespace engine
