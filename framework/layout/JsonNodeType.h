#pragma once

#include <span>
#include <string_view>

namespace hollimo {

/// What a node of a layout file is, in either format.
enum class JsonNodeType {
    Unknown,
    Layer,
    Sprite,
    Button,
    Label,
    Skeleton,
    BMFont,
    ScrollView,
    ListView,
    PageView,
    ImageView,
    Particle,
    LayerJson,
    TMXTiledMap,
};

/// What a format calls a node type.
struct JsonNodeTypeName {
    std::string_view name;
    JsonNodeType type;
};

constexpr JsonNodeType findJsonNodeType(std::span<const JsonNodeTypeName> table, std::string_view name) {
    for (const JsonNodeTypeName& row : table) {
        if (row.name == name) return row.type;
    }
    return JsonNodeType::Unknown;
}

}  // namespace hollimo
