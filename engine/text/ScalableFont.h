#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"

struct FT_FaceRec_;

namespace engine {

/// A typeface at one size, which paints a whole text, with its outline and shadow, into one texture.
/// Characters that the typeface lacks come from one of the system's.
class ScalableFont : public Font {
public:
    /// Null, with a log line, when there is no such typeface.
    static std::unique_ptr<ScalableFont> fromFile(const std::string& file, float size);
    static std::unique_ptr<ScalableFont> fromSystem(const std::string& family, float size);

    ScalableFont(FT_FaceRec_* face, float size);

    float getLineHeight() const override;
    float getAdvance(char32_t code) const override;
    float getKerning(char32_t first, char32_t second) const override;
    TextPicture render(const TextLayout& layout, const TextStyle& style) const override;

private:
    /// One pass over the whole text: its shadow, its outline or the letters themselves.
    struct Coat {
        Color4B color;
        float outlineWidth;
        Vec2 shift;
    };
    struct Stamp;

    FT_FaceRec_* findFace(char32_t code) const;
    float toPixels(long fontUnits, const FT_FaceRec_* face) const;
    float getBaselineDrop() const;
    void addStamps(std::vector<Stamp>& stamps, const TextLayout& layout, const Coat& coat) const;

    FT_FaceRec_* m_face;
    float m_size;
};

}  // namespace engine
