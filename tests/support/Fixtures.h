#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/io/FileUtils.h"

/// The text of a file below tests/fixtures.
inline std::string readFixture(const std::string& name) {
    return engine::FileUtils::instance().getStringFromFile(HOLLIMO_FIXTURES "/" + name);
}

/// The text with the first `from`, which must be there, replaced: a good fixture turned into a bad one.
inline std::string edited(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return at == text.npos ? text : text.replace(at, from.size(), to);
}
