#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// In the order in which layout files number them.
enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// The box that a text is set in. Lines wrap at its width; a side of 0 is as long as the text needs.
struct TextBox {
    Size dimensions;
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
};

/// The colours of a text in a scalable font. An outline of no width and a transparent shadow are not drawn.
struct TextStyle {
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    float outlineWidth = 0;
    Color4B shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;
};

}  // namespace engine
