#include "engine/skeleton/Skin.h"

namespace engine::skeletal {

Attachment* Skin::add(size_t slot, const std::string& name, std::unique_ptr<Attachment> attachment) {
    const auto [entry, added] = m_slots[slot].try_emplace(name, std::move(attachment));
    return added ? entry->second.get() : nullptr;
}

const Attachment* Skin::find(size_t slot, std::string_view name) const {
    const auto attachments = m_slots.find(slot);
    if (attachments == m_slots.end()) {
        return nullptr;
    }
    const auto entry = attachments->second.find(name);
    return entry != attachments->second.end() ? entry->second.get() : nullptr;
}

}  // namespace engine::skeletal
