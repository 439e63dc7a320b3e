/*
 * Converts items of a layout's JSON into engine values. Points, sizes and scales go through
 * readRounded and colours through readByte, so cutting, clamping and defaults work alike wherever
 * they are used.
 */
#include "framework/layout/JsonValues.h"

namespace hollimo::jsonValues {

float readRounded(const Json& number, float fallback) {
    // Cuts towards zero: 1.239 becomes 1.23 and -1.239 becomes -1.23. A number so large that the
    // multiplication overflows gives the fallback.
    const float rounded = std::trunc(number.asFloat(fallback) * 100) / 100;
    return std::isfinite(rounded) ? rounded : fallback;
}

uint8_t readByte(const Json& number) {
    return static_cast<uint8_t>(std::clamp(number.asInt(255), 0, 255));
}

Vec2 readPoint(const Json& object) {
    return {readRounded(object["X"]), readRounded(object["Y"])};
}

std::optional<Size> readSize(const Json& object) {
    // No object means no size, whereas an object without "X" and "Y" gives 0 x 0.
    if (!object.isObject()) return std::nullopt;
    const Vec2 sides = readPoint(object);
    return Size{sides.x, sides.y};
}

Vec2 readScale(const Json& object, float fallback) {
    return {readRounded(object["ScaleX"], fallback), readRounded(object["ScaleY"], fallback)};
}

Color3B readColor(const Json& object, const std::string& prefix) {
    return {readByte(object[prefix + "R"]), readByte(object[prefix + "G"]), readByte(object[prefix + "B"])};
}

std::string readPath(const Json& object) {
    return object.getString("Path");
}

BlendFunc readBlend(const Json& object) {
    return {toBlendFactor(object.getInt("Src", -1), kBlendPremultiplied.src),
            toBlendFactor(object.getInt("Dst", -1), kBlendPremultiplied.dst)};
}

std::string companionFile(std::string path, std::string_view extension, std::string_view companionExtension) {
    // Matches anywhere in the path, not just at its end; without a match the path comes back
    // unchanged.
    const size_t place = path.find(extension);
    if (place != std::string::npos) path.replace(place, extension.size(), companionExtension);
    return path;
}

}  // namespace hollimo::jsonValues
