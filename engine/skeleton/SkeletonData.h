#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skin.h"

namespace engine::skeletal {

struct BoneData {
    std::string name;
    std::optional<size_t> parent;  ///< Always an earlier bone.
    Placement setup;
    bool inheritsRotation = true;
    bool inheritsScale = true;
};

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct SlotData {
    std::string name;
    size_t index = 0;
    size_t bone = 0;
    Color4F color{1, 1, 1, 1};
    std::string attachmentName;  ///< Of the setup pose; may be empty.
    BlendMode blendMode = BlendMode::Normal;
};

/// All that a skeleton file says, shared unchanged by every skeleton made from it.
struct SkeletonData : Ref {
    std::optional<size_t> findBoneIndex(std::string_view name) const;
    std::optional<size_t> findSlotIndex(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Event* findEvent(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

    std::string file;  ///< For log lines.
    RefPtr<Atlas> atlas;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    const Skin* defaultSkin = nullptr;
    std::vector<Event> events;
    std::vector<Animation> animations;
};

}  // namespace engine::skeletal
