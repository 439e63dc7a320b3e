#pragma once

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

constexpr bool isScrollType(JsonNodeType type) {
    return type == JsonNodeType::ScrollView || type == JsonNodeType::ListView || type == JsonNodeType::PageView;
}

}  // namespace hollimo
