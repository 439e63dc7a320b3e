#pragma once

#include <memory>
#include <string>

#include "engine/render/Shaded.h"
#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Font;
struct TextLayout;
struct TextPicture;

/// A UTF-8 text in a system font, a font file or a bitmap font. Anchored at its centre; its content size is always
/// that of the text, or its dimensions when it has any.
class Label : public Node, public Shaded {
public:
    static constexpr float kDefaultFontSize = 12;

    Label();
    ~Label() override;

    /// In the system font of that name, or the default one. Characters that a font lacks come from another.
    bool init(const std::string& text = {}, float fontSize = kDefaultFontSize, const std::string& systemFontName = {});
    static Label* createWithBitmapFont(const std::string& text, const std::string& fontFile);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    /// A TrueType or OpenType file. False, with the font unchanged, when it can't be read.
    bool setFontFile(const std::string& file);
    /// A bitmap font's text description (".fnt"). False, with the font unchanged, when it can't be read.
    bool setBitmapFontFile(const std::string& file);
    /// Each is empty unless the label's font is of that kind.
    std::string getFontFile() const;
    std::string getBitmapFontFile() const;

    /// The size, text colour, outline and shadow are not those of a bitmap font, which has its look baked in.
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    /// The colour of the letters alone; the node's colour tints outline and shadow too.
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return m_style.color; }
    void enableOutline(Color4B color, float width = 1);
    void enableShadow(Color4B color = {0, 0, 0, 255}, Vec2 offset = {2, -2});

    /// Lines wrap at the width. A side of 0 is as long as the text needs.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_box.dimensions; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical = TextVAlignment::Top);
    TextHAlignment getHorizontalAlignment() const { return m_box.horizontal; }
    TextVAlignment getVerticalAlignment() const { return m_box.vertical; }

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    enum class FontKind { System, File, Bitmap };

    bool setFont(FontKind kind, const std::string& name);
    std::unique_ptr<Font> openFont(FontKind kind, const std::string& name) const;
    void layOut();

    std::string m_text;
    FontKind m_fontKind = FontKind::System;
    std::string m_fontName;
    float m_fontSize = kDefaultFontSize;
    TextBox m_box;
    TextStyle m_style;
    std::unique_ptr<Font> m_font;
    std::unique_ptr<TextLayout> m_layout;
    /// Made when the label is next drawn.
    std::unique_ptr<TextPicture> m_picture;
};

}  // namespace engine
