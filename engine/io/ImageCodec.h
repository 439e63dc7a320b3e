#pragma once

#include <string>

#include "engine/io/Data.h"

namespace engine {

class Image;

/// Decodes a PNG or a JPEG, told apart by their first bytes. On failure `error` says why.
bool decodeImage(Bytes bytes, Image& image, std::string& error);

/// Each gives nothing on failure.
Data encodePng(const Image& image, bool withAlpha);
Data encodeJpeg(const Image& image);

}  // namespace engine
