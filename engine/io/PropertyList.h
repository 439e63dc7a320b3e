#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Reads XML property lists. A missing or damaged one gives a null value and one log line.
///
/// `<data>` and `<date>` read as the text that they hold.
class PropertyList {
public:
    /// Reads a resource, scrambled or not.
    static Value load(const std::string& file);
    /// `source` names the text in the log.
    static Value parse(std::string_view xml, std::string_view source = "text");
};

}  // namespace engine
