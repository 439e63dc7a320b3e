#include "engine/skeleton/Slot.h"

namespace engine::skeletal {

void Slot::setAttachment(const Attachment* attachment, std::string_view name) {
    m_attachmentName = name;
    if (attachment != m_attachment) {
        m_attachment = attachment;
        m_deform.clear();
    }
}

std::vector<float>& Slot::editDeform() {
    m_deform.resize(2 * m_attachment->shape->points.size());
    return m_deform;
}

}  // namespace engine::skeletal
