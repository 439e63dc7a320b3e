/*
 * Turns the JSON of one animation into timelines for slots, bones, deforms, draw order and events.
 * Each section resolves its names against the data already read, then gives addTimeline a callback
 * that reads a single key's value. addTimeline checks the key times and appends the result to
 * m_timelines, which readAnimation empties at the start and moves into the new animation at the
 * end. A false from any step stops the rest, with the reason in m_error.
 */
#include <algorithm>
#include <limits>

#include "engine/io/Json.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine::skeletal {
namespace {

// Four numbers make a Bezier curve and "stepped" a stepped one; anything else, such as a key
// without a curve, is linear.
Curve readCurve(const Json& json) {
    if (json.isArray() && json.size() == 4) {
        const std::vector<float> points = json.asFloats();
        return Curve::bezier(points[0], points[1], points[2], points[3]);
    }
    return json.asString() == "stepped" ? Curve::stepped() : Curve::linear();
}

}  // namespace

/// `readValue(key, value)` fills in one key's value and answers whether it could.
template <class Kind, class ReadValue>
bool SkeletonReader::addTimeline(Kind timeline, const Json& keys, ReadValue readValue) {
    constexpr float kMaxSeconds = 1e6f;
    float previousTime = 0;
    for (const Json& json : keys) {
        auto& key = timeline.keys.emplace_back();
        key.time = json.getFloat("time");
        key.curve = readCurve(json["curve"]);
        // Written as a negated test so that NaN fails too. Equal times are allowed: 0.5 after 0.5
        // passes, 0.4 after 0.5 doesn't. As previousTime starts at 0, a negative first key is
        // refused.
        if (!(key.time >= previousTime && key.time <= kMaxSeconds)) {
            return fail("key times out of order or range in timeline", keys.getName());
        }
        if (!readValue(json, key.value)) {
            return false;
        }
        previousTime = key.time;
    }
    // A timeline without keys is dropped, so each one stored has at least one key. This is also
    // how an animation without draw order or events passes.
    if (!timeline.keys.empty()) {
        m_timelines.emplace_back(std::move(timeline));
    }
    return true;
}

bool SkeletonReader::readAnimation(const Json& json) {
    // A failed animation may have left timelines here, and a vector that was moved from is not
    // sure to be empty.
    m_timelines.clear();
    // Slots come before deforms, which apply only to the attachment that is shown.
    const bool complete =
        std::ranges::all_of(json["slots"], [this](const Json& slot) { return readSlotTimelines(slot); }) &&
        std::ranges::all_of(json["bones"], [this](const Json& bone) { return readBoneTimelines(bone); }) &&
        std::ranges::all_of(json[json.has("ffd") ? "ffd" : "deform"],
                            [this](const Json& skin) { return readDeformTimelines(skin); }) &&
        addTimeline(DrawOrderTimeline{}, json["drawOrder"],
                    [this](const Json& key, auto& order) { return readDrawOrder(key, order); }) &&
        addTimeline(EventTimeline{}, json["events"],
                    [this](const Json& key, Event& event) { return readEventKey(key, event); });
    if (!complete) {
        // Adds to the reason already noted, as in "no such slot: hand (animation walk)".
        m_error += " (animation " + json.getName() + ")";
        return false;
    }
    m_data->animations.emplace_back(json.getName(), std::move(m_timelines));
    return true;
}

bool SkeletonReader::readBoneTimelines(const Json& json) {
    const auto readAngle = [](const Json& key, float& angle) {
        angle = key.getFloat("angle");
        return true;
    };
    // Offsets are lengths and take the reader's scale, as the bones' setup positions do; angles
    // and scale factors don't.
    const auto readOffset = [this](const Json& key, Vec2& offset) {
        offset = Vec2{key.getFloat("x"), key.getFloat("y")} * m_scale;
        return true;
    };
    // A missing factor counts as 1, so a key that names only x leaves y unscaled.
    const auto readFactor = [](const Json& key, Vec2& factor) {
        factor = {key.getFloat("x", 1), key.getFloat("y", 1)};
        return true;
    };

    size_t bone = 0;
    // The lookup must come first, since the timelines below copy the index it fills in.
    return findBone(json.getName(), bone) && std::ranges::all_of(json, [&](const Json& keys) {
               const std::string& kind = keys.getName();
               if (kind == "rotate") return addTimeline(RotateTimeline{bone, {}}, keys, readAngle);
               if (kind == "translate") return addTimeline(TranslateTimeline{bone, {}}, keys, readOffset);
               if (kind == "scale") return addTimeline(ScaleTimeline{bone, {}}, keys, readFactor);
               // Answers true, so the remaining timelines of this bone are still read.
               return skipUnknown("a timeline", kind);
           });
}

bool SkeletonReader::readSlotTimelines(const Json& json) {
    const auto readTint = [this](const Json& key, Color4F& color) { return readColor(key, color); };
    // The name is stored as it stands, without a look into the skins, whereas a bad colour in
    // readTint fails the animation.
    const auto readName = [](const Json& key, std::string& name) {
        name = key.getString("name");
        return true;
    };

    size_t slot = 0;
    return findSlot(json.getName(), slot) && std::ranges::all_of(json, [&](const Json& keys) {
               const std::string& kind = keys.getName();
               if (kind == "color") return addTimeline(ColorTimeline{slot, {}}, keys, readTint);
               if (kind == "attachment") return addTimeline(AttachmentTimeline{slot, {}}, keys, readName);
               return skipUnknown("a timeline", kind);
           });
}

/// The timelines stand under their skin's name, then their slot's, then their attachment's.
bool SkeletonReader::readDeformTimelines(const Json& json) {
    const Skin* skin = m_data->findSkin(json.getName());
    if (!skin) {
        return fail("no such skin", json.getName());
    }
    for (const Json& attachments : json) {
        size_t slot = 0;
        if (!findSlot(attachments.getName(), slot)) {
            return false;
        }
        for (const Json& keys : attachments) {
            // The timeline keeps this pointer, so the attachment must stay where it is for as long
            // as the animation is used.
            const Attachment* attachment = skin->find(slot, keys.getName());
            if (!attachment) {
                return fail("no such attachment", keys.getName());
            }
            const auto read = [&](const Json& key, Deform& deform) {
                return readDeform(key, *attachment->shape, deform);
            };
            if (!addTimeline(DeformTimeline{slot, attachment, {}}, keys, read)) {
                return false;
            }
        }
    }
    return true;
}

// The key's offset counts single numbers, not points. A shape of 4 points has room for 8, so
// offset 6 with 2 numbers fits and with 3 is refused.
bool SkeletonReader::readDeform(const Json& key, const Shape& shape, Deform& deform) {
    const int first = key.getInt("offset");
    deform.offsets = key["vertices"].asFloats();
    // The negative case is tested first, because adding a negative int to an unsigned size would
    // wrap round.
    if (first < 0 || first + deform.offsets.size() > 2 * shape.points.size()) {
        return fail("a deform key reaches beyond its mesh");
    }
    deform.first = first;
    // The shape's positions were scaled when read, so the offsets that move them need the same
    // factor.
    for (float& offset : deform.offsets) {
        offset *= m_scale;
    }
    return true;
}

/// The slots named move by their offsets; the others fill the gaps in their setup order.
bool SkeletonReader::readDrawOrder(const Json& key, std::vector<std::uint16_t>& order) {
    // Marks a place not yet filled. It can't be mistaken for a slot, as kMaxSlots keeps the
    // indices far below it.
    constexpr auto kGap = std::numeric_limits<std::uint16_t>::max();
    // Such a key succeeds with its order left empty.
    if (key["offsets"].empty()) {
        return true;
    }
    const size_t slotCount = m_data->slots.size();
    // Serves twice: it refuses a slot named a second time, and tells the last loop which slots
    // still need a place.
    std::vector<bool> moved(slotCount);
    order.assign(slotCount, kGap);
    for (const Json& move : key["offsets"]) {
        size_t slot = 0;
        if (!findSlot(move.getString("slot"), slot)) {
            return false;
        }
        // Signed and wide, so that a move below 0 shows up as negative and is refused.
        const auto place = static_cast<std::int64_t>(slot) + move.getInt("offset");
        if (place < 0 || place >= std::ssize(order) || order[place] != kGap || moved[slot]) {
            return fail("bad draw order for slot", move.getString("slot"));
        }
        order[place] = static_cast<std::uint16_t>(slot);
        moved[slot] = true;
    }
    // With four slots and slot 0 moved by 2, the order stands at gap, gap, 0, gap, and slots 1, 2
    // and 3 fill it to 1, 2, 0, 3.
    auto gap = order.begin();
    for (size_t slot = 0; slot < slotCount; ++slot) {
        if (!moved[slot]) {
            // Each moved slot took exactly one place, so there are as many gaps as slots left and
            // the search can't run off the end. It resumes at the last place filled, which no
            // longer matches.
            gap = std::find(gap, order.end(), kGap);
            *gap = static_cast<std::uint16_t>(slot);
        }
    }
    return true;
}

// The key's own values win and the event's defaults fill in the rest: if the event has an int of 3
// and the key names none, the key gets 3.
bool SkeletonReader::readEventKey(const Json& key, Event& event) {
    constexpr size_t kMaxTextLength = 1024;  // every key copies the event's default text
    const Event* defaults = m_data->findEvent(key.getString("name"));
    // Only the default text is measured; one of exactly 1024 characters still passes.
    if (!defaults || defaults->stringValue.size() > kMaxTextLength) {
        return fail("unknown or oversized event", key.getString("name"));
    }
    event = {defaults->name, key.getInt("int", defaults->intValue), key.getFloat("float", defaults->floatValue),
             key.getString("string", defaults->stringValue)};
    return true;
}

}  // namespace engine::skeletal
