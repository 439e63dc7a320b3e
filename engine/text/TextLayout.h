#pragma once

#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

class Font;

/// A text broken into lines, with a place for each of its characters.
struct TextLayout {
    struct Letter {
        char32_t code;
        /// Where the pen stands, at the top of the letter's line; from the bottom left of the box.
        Vec2 pen;
    };

    Size size;
    std::vector<Letter> letters;
};

/// Sets a UTF-8 text in a box. Lines break at line feeds and, where the box is too narrow, after spaces and between
/// Chinese characters; a word that is wider than the box breaks anywhere.
TextLayout layOutText(std::string_view text, const Font& font, const TextBox& box);

}  // namespace engine
