/*
 * Turns a laid-out text into one texture with FreeType, and answers the measurements that the
 * layout asks for first. A picture is built in coats: the shadow, the outline, then the letters.
 * Each coat rasterizes its letters into stamps, and the stamps are blended in that order over one
 * image that just encloses them. Measurements are taken in unscaled font units, so they don't
 * depend on the size last set on a face; rasterizing sets the size for each glyph, because a face
 * may be shared by fonts of other sizes.
 */
#include "engine/text/ScalableFont.h"

#include "engine/io/Image.h"
#include "engine/text/Typefaces.h"

#include FT_ADVANCES_H
#include FT_STROKER_H

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// Limits that keep a bad layout file from asking for gigabytes.
constexpr float kMinSize = 1, kMaxSize = 512, kMaxOutlineWidth = 64;

struct GlyphDeleter {
    void operator()(FT_BitmapGlyph glyph) const { FT_Done_Glyph(&glyph->root); }
};
using GlyphBitmap = std::unique_ptr<FT_BitmapGlyphRec, GlyphDeleter>;

// Replaces the glyph by the outer border of its stroke. That is a swollen, filled letter and not a
// ring, so the plain letter must be painted over it afterwards. Without a stroker the glyph stays
// as it is.
void thicken(FT_Glyph& glyph, float width) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Typefaces::instance().getLibrary(), &stroker) != 0) return;
    // The radius reaches outwards on each side: a width of 2 becomes 128 units, and the letter
    // grows 4 pixels wider and taller.
    FT_Stroker_Set(stroker, std::lround(width * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap rasterize(FT_Face face, char32_t code, float size, float outlineWidth) {
    FT_Glyph glyph = nullptr;
    // A resolution of 0 means 72 dpi, where a point is a pixel, so size 32 is passed as 2048.
    // Embedded bitmaps are refused because the stroker needs an outline, and hinting because it
    // would pull shapes away from the unscaled advances.
    if (FT_Set_Char_Size(face, 0, std::lround(size * kSubpixels), 0, 0) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return nullptr;
    }
    if (outlineWidth > 0) thicken(glyph, std::min(outlineWidth, kMaxOutlineWidth));
    // On success the outline glyph is destroyed and the pointer leads to the bitmap glyph. On
    // failure the outline is still ours and has to be released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        return GlyphBitmap(reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return nullptr;
}

/// Lays a colour, `coverage` 255ths of it, over a premultiplied pixel.
Color4B layOver(Color4B under, Color4B color, int coverage) {
    const int alpha = color.a * coverage / 255;
    // Multiplying the top by alpha premultiplies it, and 127 rounds to the nearest: 255 at alpha
    // 128 over 0 gives 32767 / 255 = 128.
    const auto mix = [alpha](int top, int bottom) {
        return static_cast<uint8_t>((top * alpha + bottom * (255 - alpha) + 127) / 255);
    };
    return {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), mix(255, under.a)};
}

}  // namespace

/// One letter in one colour, and its place in the text's box.
struct ScalableFont::Stamp {
    /// Paints into an image that covers `imageArea` of the box.
    void paint(Image& image, const Rect& imageArea) const {
        const FT_Bitmap& bitmap = glyph->bitmap;
        const auto left = static_cast<int>(area.minX() - imageArea.minX());
        // The box counts upwards and image rows count downwards, so the row is the distance from
        // the upper edges: 41 and 30 give row 11.
        const auto top = static_cast<int>(imageArea.maxY() - area.maxY());
        for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
            for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                const Color4B under = image.getPixel(left + x, top + y);
                image.setPixel(left + x, top + y, layOver(under, color, bitmap.buffer[y * bitmap.pitch + x]));
            }
        }
    }

    GlyphBitmap glyph;
    Rect area;
    Color4B color;
};

// The face stays in the keeping of Typefaces; the font borrows it and never closes it.
std::unique_ptr<ScalableFont> ScalableFont::fromFile(const std::string& file, float size) {
    FT_Face face = Typefaces::instance().openFile(file);
    return face ? std::make_unique<ScalableFont>(face, size) : nullptr;
}

std::unique_ptr<ScalableFont> ScalableFont::fromSystem(const std::string& family, float size) {
    FT_Face face = Typefaces::instance().findFamily(family);
    return face ? std::make_unique<ScalableFont>(face, size) : nullptr;
}

ScalableFont::ScalableFont(FT_Face face, float size) : m_face(face), m_size(std::clamp(size, kMinSize, kMaxSize)) {}

// Where no typeface has the character, the font's own face is used, and its glyph 0 stands for the
// missing one.
FT_Face ScalableFont::findFace(char32_t code) const {
    if (FT_Get_Char_Index(m_face, code) != 0) return m_face;
    FT_Face other = Typefaces::instance().findCharacter(code);
    return other ? other : m_face;
}

// For 1024 units of a face with 2048 to the em, size 32 gives 16 pixels.
float ScalableFont::toPixels(long fontUnits, const FT_FaceRec* face) const {
    return static_cast<float>(fontUnits) * m_size / static_cast<float>(face->units_per_EM);
}

float ScalableFont::getLineHeight() const {
    return std::ceil(toPixels(m_face->height, m_face));
}

// Distance from the top of a line to its baseline, with ascender and descender centred in the
// line. The descender is negative: a line of 40 with 30 and -8 gives (40 + 22) / 2 = 31, which
// leaves 1 pixel free above and below.
float ScalableFont::getBaselineDrop() const {
    return (getLineHeight() + toPixels(m_face->ascender + m_face->descender, m_face)) / 2;
}

float ScalableFont::getAdvance(char32_t code) const {
    FT_Face face = findFace(code);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &advance);
    return toPixels(advance, face);
}

float ScalableFont::getKerning(char32_t first, char32_t second) const {
    FT_Vector kerning{};
    FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, first), FT_Get_Char_Index(m_face, second), FT_KERNING_UNSCALED,
                   &kerning);
    return toPixels(kerning.x, m_face);
}

void ScalableFont::addStamps(std::vector<Stamp>& stamps, const TextLayout& layout, const Coat& coat) const {
    for (const auto& [code, pen] : layout.letters) {
        GlyphBitmap glyph = rasterize(findFace(code), code, m_size, coat.outlineWidth);
        // A space has a bitmap of no width, and leaves no stamp.
        if (!glyph || glyph->bitmap.width == 0) continue;
        // Whole pixels, so that stamps fall exactly on the image's pixels.
        const Vec2 base{std::round(pen.x + coat.shift.x), std::round(pen.y + coat.shift.y - getBaselineDrop())};
        const Size size(glyph->bitmap.width, glyph->bitmap.rows);
        const Rect area(base + Vec2(glyph->left, static_cast<float>(glyph->top) - size.height), size);
        stamps.push_back({std::move(glyph), area, coat.color});
    }
}

TextPicture ScalableFont::render(const TextLayout& layout, const TextStyle& style) const {
    std::vector<Stamp> stamps;
    // The shadow is as thick as the outline, so that it matches the outlined letter.
    if (style.shadowColor.a > 0) addStamps(stamps, layout, {style.shadowColor, style.outlineWidth, style.shadowOffset});
    if (style.outlineWidth > 0) addStamps(stamps, layout, {style.outlineColor, style.outlineWidth, {}});
    addStamps(stamps, layout, {style.color, 0, {}});
    if (stamps.empty()) return {};

    Rect ink = stamps.front().area;
    for (const Stamp& stamp : stamps) ink = ink.united(stamp.area);
    // A clear margin keeps the edges smooth when the text is scaled or turned.
    const Rect area(ink.minX() - 1, ink.minY() - 1, ink.size.width + 2, ink.size.height + 2);
    const auto toSide = [](float length) { return static_cast<int>(std::min<float>(length, Image::kMaxSide)); };
    const RefPtr<Image> image = makeRef<Image>(toSide(area.size.width), toSide(area.size.height));
    if (!image) return {};
    image->setPremultiplied(true);
    for (const Stamp& stamp : stamps) stamp.paint(*image, area);
    // Read before the image is moved into the texture.
    const Size size(image->getWidth(), image->getHeight());
    return {{{makeRef<Texture>(std::move(*image)), Rect({area.minX(), area.maxY() - size.height}, size),
              Rect(0, 0, 1, 1)}}};
}

}  // namespace engine
