#pragma once

#include <optional>
#include <string_view>

#include "engine/io/Data.h"

namespace engine {

/// Skips white space. Nothing when the text is not base64.
std::optional<Data> decodeBase64(std::string_view text);

/// Unpacks a zlib or a gzip stream. Nothing when it is damaged, cut short or unpacks to more than `maxSize` bytes.
std::optional<Data> decompress(Bytes bytes, std::size_t maxSize = 64 << 20);

}  // namespace engine
