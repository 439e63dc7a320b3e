/*
 * Sets a text in a box by decoding it, breaking it into lines and giving each letter a pen
 * position. The lines are views into the decoded string, which has to outlive them. Breaking,
 * measuring and placing all add up the same steps of advance plus kerning, so that they agree on
 * where a letter stands.
 */
#include "engine/text/TextLayout.h"

#include <bit>
#include <string>

#include "engine/core/Split.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

using Line = std::u32string_view;

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr Line kNeverFirstInLine = U",.!?:;)]，。、！？：；）》」』”’…～";
constexpr Line kNeverLastInLine = U"([（《「『“‘";

/// Takes the first character off the text. Each byte that is not part of a character gives a replacement character.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte tell the length: 0xE4 is 11100100, so three bytes, and
    // the mask 0x7F >> 3 keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken off; it is decoded next as a start of its
        // own.
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        // Dropping carriage returns makes CR LF a single line break.
        if (const char32_t code = takeCharacter(text); code != U'\r') codes += code;
    }
    return codes;
}

bool isIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool canBreakBetween(char32_t before, char32_t after) {
    // The punctuation rules come first, so they also hold between two ideographs.
    if (kNeverFirstInLine.find(after) != Line::npos || kNeverLastInLine.find(before) != Line::npos) return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

float getStep(const Font& font, Line line, size_t index) {
    return font.getAdvance(line[index]) + (index + 1 < line.size() ? font.getKerning(line[index], line[index + 1]) : 0);
}

float measure(const Font& font, Line line) {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) width += getStep(font, line, i);
    return width;
}

/// How many characters go into the first line. Spaces may hang over its end.
size_t countFitting(const Font& font, Line text, float maxWidth) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && canBreakBetween(text[i - 1], text[i])) lastBreak = i;
        const bool overflows = width + font.getAdvance(text[i]) > maxWidth;
        // At least one character goes into a line, or the caller's loop would never end. With
        // letters and spaces 10 wide and a width of 50, "abc defg" overflows at "e" and breaks at
        // 4, after the space.
        if (overflows && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
        width += getStep(font, text, i);
    }
    return text.size();
}

std::vector<Line> breakIntoLines(const Font& font, Line text, float maxWidth) {
    std::vector<Line> lines;
    for (Line rest : splitAt(text, U'\n')) {
        while (maxWidth > 0) {
            const size_t count = countFitting(font, rest, maxWidth);
            if (count == rest.size()) break;
            // In "abc " the last other character is at 2, so 3 remain. For nothing but spaces,
            // npos + 1 wraps to 0 and the line is empty.
            lines.push_back(rest.substr(0, rest.find_last_not_of(U' ', count - 1) + 1));
            rest.remove_prefix(count);
        }
        lines.push_back(rest);
    }
    return lines;
}

/// The share of the spare room that comes before the text: none, half or all.
template <class Alignment>
float getLeadingShare(Alignment alignment) {
    // Relies on the enumerators being 0, 1 and 2 in this order.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOutText(std::string_view text, const Font& font, const TextBox& box) {
    const std::u32string codes = decodeUtf8(text);
    const std::vector<Line> lines = breakIntoLines(font, codes, box.dimensions.width);
    Size needed(0, font.getLineHeight() * static_cast<float>(lines.size()));
    for (const Line line : lines) needed.width = std::max(needed.width, std::ceil(measure(font, line)));

    TextLayout layout;
    layout.size = {box.dimensions.width > 0 ? box.dimensions.width : needed.width,
                   box.dimensions.height > 0 ? box.dimensions.height : needed.height};
    // Heights count from the bottom: 40 of text centred in 100 starts at 100 - 60 / 2 = 70. Text
    // that is too tall sticks out equally at both ends.
    float top = layout.size.height - (layout.size.height - needed.height) * getLeadingShare(box.vertical);
    for (const Line line : lines) {
        float x = (layout.size.width - measure(font, line)) * getLeadingShare(box.horizontal);
        for (size_t i = 0; i < line.size(); ++i) {
            layout.letters.push_back({line[i], {x, top}});
            x += getStep(font, line, i);
        }
        top -= font.getLineHeight();
    }
    return layout;
}

}  // namespace engine
