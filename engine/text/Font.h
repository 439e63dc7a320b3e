#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A set text, ready to be drawn: parts of textures and their places in the text's box.
struct TextPicture {
    struct Patch {
        RefPtr<Texture> texture;
        Rect area;
        Rect texArea;
    };

    std::vector<Patch> patches;
};

/// Letters of one size: how much room they take, and how they look.
class Font {
public:
    virtual ~Font() = default;

    virtual float getLineHeight() const = 0;
    /// How far the pen moves on after the character.
    virtual float getAdvance(char32_t code) const = 0;
    /// What is added to the advance between these two.
    virtual float getKerning(char32_t first, char32_t second) const = 0;

    virtual TextPicture render(const TextLayout& layout, const TextStyle& style) const = 0;
};

}  // namespace engine
