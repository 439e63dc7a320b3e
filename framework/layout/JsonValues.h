#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/io/Json.h"
#include "engine/render/BlendFunc.h"
#include "framework/Namespace.h"

/// How the UI editor writes its values. What is absent reads as the default.
namespace hollimo::jsonValues {

/// Cut to two decimals, which drops the editor's rounding noise.
float readRounded(const Json& number, float fallback = 0);
/// 255 when absent.
uint8_t readByte(const Json& number);

/// {"X", "Y"}, rounded.
Vec2 readPoint(const Json& object);
std::optional<Size> readSize(const Json& object);
/// {"ScaleX", "ScaleY"}, rounded.
Vec2 readScale(const Json& object, float fallback);
/// The items "R", "G" and "B", each behind the prefix.
Color3B readColor(const Json& object, const std::string& prefix = {});
/// {"Path"}; empty for no file.
std::string readPath(const Json& object);
/// {"Src", "Dst"}.
BlendFunc readBlend(const Json& object);

/// The file that goes with another: the first `extension` in its path replaced.
std::string companionFile(std::string path, std::string_view extension, std::string_view companionExtension);

}  // namespace hollimo::jsonValues
