#pragma once

#include <string_view>
#include <vector>

#include "engine/skeleton/Bone.h"

namespace engine::skeletal {

/// A place on a bone that shows one attachment at a time.
class Slot {
public:
    Slot(const SlotData& data, const Bone& bone) : color(data.color), m_data(&data), m_bone(&bone) {}

    const SlotData& getData() const { return *m_data; }
    const Bone& getBone() const { return *m_bone; }

    const Attachment* getAttachment() const { return m_attachment; }
    /// The name under which skins are asked for this slot's attachment; empty for one that is in no skin.
    const std::string& getAttachmentName() const { return m_attachmentName; }
    void setAttachment(const Attachment* attachment, std::string_view name = {});

    /// Offsets (x, y, x, y...) for the points of the attachment's shape; empty while it is not deformed.
    const std::vector<float>& getDeform() const { return m_deform; }
    /// The same at full length. The slot must have an attachment.
    std::vector<float>& editDeform();

    Color4F color;

private:
    const SlotData* m_data;
    const Bone* m_bone;
    const Attachment* m_attachment = nullptr;
    std::string m_attachmentName;
    std::vector<float> m_deform;
};

}  // namespace engine::skeletal
