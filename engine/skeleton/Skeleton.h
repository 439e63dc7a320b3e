#pragma once

#include <span>

#include "engine/skeleton/Slot.h"

namespace engine::skeletal {

/// One figure made from skeleton data: its pose, its skin and what its slots show.
class Skeleton {
public:
    /// Starts in the setup pose. The data must outlive the skeleton.
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return m_data; }
    std::span<Bone> getBones() { return m_bones; }
    std::span<Slot> getSlots() { return m_slots; }
    std::span<const Slot> getSlots() const { return m_slots; }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    void setToSetupPose();
    /// Works out every bone's world frame from the local placements.
    void updateWorldTransform();

    const Skin* getSkin() const { return m_skin; }
    /// Changes only the slots that the skin fills, so that skins can be worn on top of one another. A slot keeps
    /// to the name that it shows; when no skin was worn before, it goes back to the name of the setup pose.
    void setSkin(const Skin* skin);

    /// Looks in the current skin, then in the default skin.
    const Attachment* findAttachment(const Slot& slot, std::string_view name) const;
    /// Shows the attachment of that name, or nothing when there is none.
    void setAttachment(Slot& slot, std::string_view name);

    /// Slot numbers from back to front.
    std::span<const std::uint16_t> getDrawOrder() const { return m_drawOrder; }
    /// An empty order means that of the setup pose.
    void setDrawOrder(std::span<const std::uint16_t> order);

    /// Fills `vertices` with those of the slot's attachment, in the skeleton's space.
    void computeVertices(const Slot& slot, std::vector<Vec2>& vertices) const;
    /// The box around every picture attached, however transparent; zero when there is none.
    Rect computeBounds() const;

private:
    const SkeletonData& m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<std::uint16_t> m_drawOrder;
    const Skin* m_skin = nullptr;
};

}  // namespace engine::skeletal
