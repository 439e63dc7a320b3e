#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/Attachment.h"

namespace engine::skeletal {

/// One look of a skeleton: the attachments that slots get when they ask for a name.
class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }

    /// Answers the stored attachment, or null when the slot already has one of that name.
    Attachment* add(size_t slot, const std::string& name, std::unique_ptr<Attachment> attachment);
    const Attachment* find(size_t slot, std::string_view name) const;

private:
    using Attachments = std::map<std::string, std::unique_ptr<Attachment>, std::less<>>;

    std::string m_name;
    std::map<size_t, Attachments> m_slots;
};

}  // namespace engine::skeletal
