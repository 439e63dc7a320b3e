/*
 * Reads skeleton JSON into fresh data, in the order in which the parts refer to one another:
 * events and bones, then slots, skins and animations. Names are resolved against what earlier
 * steps have stored. The first step that fails leaves its reason in m_error and ends the chain,
 * and the half-built data is dropped. Features that are merely unsupported are logged and skipped.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace engine::skeletal {
namespace {

// A missing or unknown mode counts as Normal and is no error.
BlendMode readBlendMode(const Json& slot) {
    const std::string name = slot.getString("blend");
    if (name == "additive") return BlendMode::Additive;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    return BlendMode::Normal;
}

}  // namespace

RefPtr<SkeletonData> SkeletonReader::readFile(const std::string& file) {
    const std::optional<Json> root = Json::load(file);
    if (!root) {
        m_error = "missing, or not JSON";
        return nullptr;
    }
    return read(*root, file);
}

RefPtr<SkeletonData> SkeletonReader::read(const Json& root, const std::string& file) {
    m_error.clear();
    m_data = makeRef<SkeletonData>();
    m_data->file = file;
    m_data->atlas = &m_atlas;

    // The warnings name m_data->file, so the data must exist and have its file set by now.
    warnOfConstraints(root);
    readEvents(root["events"]);
    const bool complete =
        readBones(root["bones"]) && readSlots(root["slots"]) && readSkins(root["skins"]) &&
        std::ranges::all_of(root["animations"], [this](const Json& json) { return readAnimation(json); });
    // The reader gives up its reference, so after a failure the partial data goes when this
    // function returns.
    RefPtr<SkeletonData> data = std::exchange(m_data, nullptr);
    return complete ? data : nullptr;
}

bool SkeletonReader::readBones(const Json& bones) {
    // Refusing an empty list means that data read here has at least one bone; SkeletonAnimation
    // takes data without bones for a skeleton that couldn't be read.
    if (bones.empty() || bones.size() > kMaxBones) {
        return fail("no bones, or too many");
    }
    for (const Json& json : bones) {
        BoneData bone;
        // The emplace makes a 0 for findBone to overwrite. Without a parent string the optional
        // stays empty and the bone is a root.
        bone.name = json.getString("name");
        // A parent is looked for among the earlier bones only, which rules out cycles.
        if (json["parent"].isString() && !findBone(json.getString("parent"), bone.parent.emplace())) {
            return false;
        }
        bone.setup = readPlacement(json);
        // Shear is only warned of; the bone is kept with the rest of its placement.
        if (json.getFloat("shearX") != 0 || json.getFloat("shearY") != 0) skipUnknown("a placement", "shear");
        bone.inheritsRotation = json.getBool("inheritRotation", true);
        bone.inheritsScale = json.getBool("inheritScale", true);
        m_data->bones.push_back(std::move(bone));
    }
    return true;
}

bool SkeletonReader::readSlots(const Json& slots) {
    if (slots.size() > kMaxSlots) {
        return fail("too many slots");
    }
    for (const Json& json : slots) {
        SlotData slot;
        slot.name = json.getString("name");
        // Taken before the push, so it equals the slot's own position in the list.
        slot.index = m_data->slots.size();
        // Stored without a check, since the skins are read only after the slots.
        slot.attachmentName = json.getString("attachment");
        slot.blendMode = readBlendMode(json);
        if (!findBone(json.getString("bone"), slot.bone) || !readColor(json, slot.color)) {
            return false;
        }
        m_data->slots.push_back(std::move(slot));
    }
    return true;
}

void SkeletonReader::readEvents(const Json& events) {
    for (const Json& json : events) {
        m_data->events.push_back(
            {json.getName(), json.getInt("int"), json.getFloat("float"), json.getString("string")});
    }
}

void SkeletonReader::warnOfConstraints(const Json& root) const {
    for (const char* kind : {"ik", "transform", "path"}) {
        if (!root[kind].empty()) {
            skipUnknown("constraints", kind);
        }
    }
}

/// What the runtime can't do is no reason to refuse the rest, so this answers true.
bool SkeletonReader::skipUnknown(const char* what, const std::string& name) const {
    logWarning("%s: skipping %s of the kind \"%s\"", m_data->file.c_str(), what, name.c_str());
    return true;
}

// Only the offset is scaled: at a scale of 0.5, an x of 40 becomes 20, while rotation and scale
// factors stay as written. Missing factors count as 1.
Placement SkeletonReader::readPlacement(const Json& json) const {
    return {Vec2{json.getFloat("x"), json.getFloat("y")} * m_scale,
            json.getFloat("rotation"),
            {json.getFloat("scaleX", 1), json.getFloat("scaleY", 1)}};
}

// Expects exactly eight hex digits, red first and alpha last; a missing colour is white.
// "ff000080" gives red 1, green and blue 0, and alpha 128 / 255, about 0.5.
bool SkeletonReader::readColor(const Json& json, Color4F& color) {
    constexpr std::string_view kWhite = "ffffffff";
    const std::string text = json.getString("color", kWhite);
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length test keeps the number within 32 bits, and parsing must reach the end, so a stray
    // letter as in "ffff00g0" is refused.
    if (text.size() != kWhite.size() || std::from_chars(text.data(), end, rgba, 16).ptr != end) {
        return fail("bad colour", text);
    }
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    color = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

// On failure the index is set to 0, which is also a valid bone, so callers must go by the answer
// and not by the index.
bool SkeletonReader::findBone(const std::string& name, size_t& index) {
    const auto found = m_data->findBoneIndex(name);
    index = found.value_or(0);
    return found || fail("no such bone", name);
}

bool SkeletonReader::findSlot(const std::string& name, size_t& index) {
    const auto found = m_data->findSlotIndex(name);
    index = found.value_or(0);
    return found || fail("no such slot", name);
}

// Answering false lets callers return the call itself. The text reads like "no such bone: arm", or
// is the reason alone without a subject.
bool SkeletonReader::fail(const char* reason, const std::string& subject) {
    m_error = subject.empty() ? reason : reason + (": " + subject);
    return false;
}

}  // namespace engine::skeletal
