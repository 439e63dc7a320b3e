/*
 * Poses a skeleton from keyed timelines. Animation::apply hands each timeline to a Poser, which
 * finds the keys around the moment, mixes their values and writes the result to a bone, a slot or
 * the draw order. Timelines run in their stored order on the pose as it stands, so a later one
 * builds on what an earlier one wrote. Events play no part in posing and are gathered by
 * collectEvents.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeletal {
namespace {

/// The two keys around a moment, and how far the value has travelled between them.
template <class T>
struct Span {
    // Both refer into the key list, so a span must not outlive it.
    const T& from;
    const T& to;
    float progress;
};

template <class T>
std::optional<Span<T>> spanAt(const Keys<T>& keys, float time) {
    // Finds the first key strictly later than the moment, so a key takes effect exactly at its own
    // time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float moment, const Key<T>& key) { return moment < key.time; });
    if (next == keys.begin()) {
        // Before the first key there is no value, and the timeline leaves the pose alone.
        return std::nullopt;
    }
    const Key<T>& key = next[-1];
    if (next == keys.end()) {
        // After the last key its value is held.
        return Span<T>{key.value, key.value, 0};
    }
    // The later key's time is strictly greater here, so the division is never by zero. Keys at 1
    // and 3 and a time of 1.5 put 0.25 into the curve.
    return Span<T>{key.value, next->value, key.curve.progressAt((time - key.time) / (next->time - key.time))};
}

template <class T>
T mix(const T& from, const T& to, float share) {
    return from * (1 - share) + to * share;
}

/// Turns the short way round.
float mixAngles(float from, float to, float share) {
    const float turn = to - from;
    // From 350 to 10 the turn of -340 becomes 20, so half way is 360. The result is not wrapped
    // back into one turn.
    return from + (std::abs(turn) <= 180 ? turn : std::remainder(turn, 360.0f)) * share;
}

void addOffsets(std::vector<float>& coordinates, const Deform& deform, float share) {
    for (size_t i = 0; i < deform.offsets.size(); ++i) {
        // The run must fit within the coordinates, as nothing is checked here.
        coordinates[deform.first + i] += deform.offsets[i] * share;
    }
}

/// Applies each kind of timeline to a skeleton.
struct Poser {
    Skeleton& skeleton;
    float time;
    float weight;

    void operator()(const RotateTimeline& timeline) const {
        if (const auto span = spanAt(timeline.keys, time)) {
            Bone& bone = skeleton.getBones()[timeline.bone];
            const float rotation = bone.data->setup.rotation + mixAngles(span->from, span->to, span->progress);
            // At full weight the angle is stored as it is. Mixing would take the short way and
            // turn a target of 270 into -90 when the bone stands at 0.
            bone.local.rotation = weight < 1 ? mixAngles(bone.local.rotation, rotation, weight) : rotation;
        }
    }

    void operator()(const TranslateTimeline& timeline) const {
        if (const auto span = spanAt(timeline.keys, time)) {
            Bone& bone = skeleton.getBones()[timeline.bone];
            const Vec2 position = bone.data->setup.position + mix(span->from, span->to, span->progress);
            bone.local.position = mix(bone.local.position, position, weight);
        }
    }

    void operator()(const ScaleTimeline& timeline) const {
        if (const auto span = spanAt(timeline.keys, time)) {
            Bone& bone = skeleton.getBones()[timeline.bone];
            // Keys multiply the setup scale: setup 2 and factor 1.5 give 3, and a bone at 1
            // reaches 2 with weight 0.5.
            const Vec2 scale = bone.data->setup.scale.scaled(mix(span->from, span->to, span->progress));
            bone.local.scale = mix(bone.local.scale, scale, weight);
        }
    }

    void operator()(const ColorTimeline& timeline) const {
        if (const auto span = spanAt(timeline.keys, time)) {
            Slot& slot = skeleton.getSlots()[timeline.slot];
            slot.color = mix(slot.color, mix(span->from, span->to, span->progress), weight);
        }
    }

    void operator()(const AttachmentTimeline& timeline) const {
        if (const auto span = spanAt(timeline.keys, time)) {
            // Names can't be mixed, so the earlier key's name holds until the next key, whatever
            // the weight.
            skeleton.setAttachment(skeleton.getSlots()[timeline.slot], span->from);
        }
    }

    void operator()(const DeformTimeline& timeline) const {
        Slot& slot = skeleton.getSlots()[timeline.slot];
        const Attachment* shown = slot.getAttachment();
        // Offsets fit only the shape they were made for, or one that names it as its deform
        // source. The test uses what the slot shows now, so an attachment timeline for this slot
        // counts only if it ran earlier.
        if (!shown || (shown != timeline.attachment && shown->deformSource != timeline.attachment)) {
            return;
        }
        if (const auto span = spanAt(timeline.keys, time)) {
            std::vector<float>& deform = slot.editDeform();
            for (float& offset : deform) {
                // Old offsets keep the share 1 - weight, and the two keys add the rest. With
                // weight 0.5 and progress 0.25 the shares are 0.5, 0.375 and 0.125. The keys are
                // added one by one because their runs may differ.
                offset *= 1 - weight;
            }
            addOffsets(deform, span->from, weight * (1 - span->progress));
            addOffsets(deform, span->to, weight * span->progress);
        }
    }

    void operator()(const DrawOrderTimeline& timeline) const {
        if (const auto span = spanAt(timeline.keys, time)) {
            // An order can't be mixed either, so the weight has no effect.
            skeleton.setDrawOrder(span->from);
        }
    }

    // std::visit needs an overload for every kind of timeline, even one that does not touch the
    // pose.
    void operator()(const EventTimeline&) const {}
};

}  // namespace

Animation::Animation(std::string name, std::vector<Timeline> timelines)
    : m_name(std::move(name)), m_timelines(std::move(timelines)) {
    for (const Timeline& timeline : m_timelines) {
        // Keys are in order of time, so the last one ends its timeline. Reading it relies on the
        // list not being empty.
        m_duration = std::max(m_duration, std::visit([](const auto& kind) { return kind.keys.back().time; }, timeline));
    }
}

void Animation::apply(Skeleton& skeleton, float time, float weight) const {
    const Poser poser{skeleton, time, weight};
    for (const Timeline& timeline : m_timelines) {
        std::visit(poser, timeline);
    }
}

void Animation::collectEvents(float from, float to, std::vector<const Event*>& events) const {
    const bool forwards = from <= to;
    // Leaving out the start means that steps from 0 to 1 and from 1 to 2 report an event at 1 only
    // once. Equal ends report nothing.
    const auto isMet = [&](float time) { return forwards ? from < time && time <= to : to <= time && time < from; };

    for (const Timeline& timeline : m_timelines) {
        if (const auto* eventTimeline = std::get_if<EventTimeline>(&timeline)) {
            const Keys<Event>& keys = eventTimeline->keys;
            for (size_t i = 0; i < keys.size(); ++i) {
                // Going backwards reads the keys from the end, so events come in the order they
                // are met. That order holds within one timeline; several are appended one after
                // another.
                const Key<Event>& key = keys[forwards ? i : keys.size() - 1 - i];
                if (isMet(key.time)) {
                    // The pointer leads into this animation's keys, so the animation must outlive
                    // the list.
                    events.push_back(&key.value);
                }
            }
        }
    }
}

}  // namespace engine::skeletal
