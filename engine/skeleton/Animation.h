#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/skeleton/Curve.h"

namespace engine::skeletal {

class Skeleton;
struct Attachment;

/// A named moment of an animation, with the values that the animator gave it.
struct Event {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

template <class T>
struct Key {
    float time = 0;
    T value{};
    Curve curve;  ///< Towards the next key.
};

/// Never empty, and in the order of time.
template <class T>
using Keys = std::vector<Key<T>>;

/// Degrees added to the setup pose.
struct RotateTimeline {
    size_t bone = 0;
    Keys<float> keys;
};

/// Offsets from the setup pose.
struct TranslateTimeline {
    size_t bone = 0;
    Keys<Vec2> keys;
};

/// Factors of the setup pose.
struct ScaleTimeline {
    size_t bone = 0;
    Keys<Vec2> keys;
};

struct ColorTimeline {
    size_t slot = 0;
    Keys<Color4F> keys;
};

/// Attachment names; an empty one empties the slot.
struct AttachmentTimeline {
    size_t slot = 0;
    Keys<std::string> keys;
};

/// Offsets for a run of a shape's coordinates (x, y, x, y...); the others stay where they are.
struct Deform {
    size_t first = 0;
    std::vector<float> offsets;
};

struct DeformTimeline {
    size_t slot = 0;
    const Attachment* attachment = nullptr;
    Keys<Deform> keys;
};

/// Slot numbers from back to front; none means the setup order.
struct DrawOrderTimeline {
    Keys<std::vector<std::uint16_t>> keys;
};

struct EventTimeline {
    Keys<Event> keys;
};

using Timeline = std::variant<RotateTimeline, TranslateTimeline, ScaleTimeline, ColorTimeline, AttachmentTimeline,
                              DeformTimeline, DrawOrderTimeline, EventTimeline>;

/// A named set of timelines. It changes only what it has keys for, and nothing before a timeline's first key.
class Animation {
public:
    Animation(std::string name, std::vector<Timeline> timelines);

    const std::string& getName() const { return m_name; }
    float getDuration() const { return m_duration; }
    const std::vector<Timeline>& getTimelines() const { return m_timelines; }

    /// Moves the skeleton's pose the share `weight` of the way to the pose at `time`.
    void apply(Skeleton& skeleton, float time, float weight = 1) const;

    /// Appends the events met on the way from `from` (left out) to `to` (included), which may lead backwards.
    void collectEvents(float from, float to, std::vector<const Event*>& events) const;

private:
    std::string m_name;
    std::vector<Timeline> m_timelines;
    float m_duration = 0;
};

}  // namespace engine::skeletal
