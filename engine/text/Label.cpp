#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/ScalableFont.h"

namespace engine {

Label::Label() : m_layout(std::make_unique<TextLayout>()) {
    Node::setAnchorPoint(kAnchorMiddle);
}

Label::~Label() = default;

bool Label::init(const std::string& text, float fontSize, const std::string& systemFontName) {
    m_fontName = systemFontName;
    m_fontSize = fontSize;
    setString(text);
    return true;
}

Label* Label::createWithBitmapFont(const std::string& text, const std::string& fontFile) {
    auto* label = create<Label>();
    if (!label->setBitmapFontFile(fontFile)) return nullptr;
    label->setString(text);
    return label;
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

bool Label::setFontFile(const std::string& file) {
    return setFont(FontKind::File, file);
}

bool Label::setBitmapFontFile(const std::string& file) {
    return setFont(FontKind::Bitmap, file);
}

std::string Label::getFontFile() const {
    return m_fontKind == FontKind::File ? m_fontName : "";
}

std::string Label::getBitmapFontFile() const {
    return m_fontKind == FontKind::Bitmap ? m_fontName : "";
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    if (m_font && m_fontKind != FontKind::Bitmap) setFont(m_fontKind, m_fontName);
}

bool Label::setFont(FontKind kind, const std::string& name) {
    std::unique_ptr<Font> font = openFont(kind, name);
    if (!font) return false;
    m_font = std::move(font);
    m_fontKind = kind;
    m_fontName = name;
    layOut();
    return true;
}

std::unique_ptr<Font> Label::openFont(FontKind kind, const std::string& name) const {
    if (kind == FontKind::Bitmap) return BitmapFont::load(name);
    return kind == FontKind::File ? ScalableFont::fromFile(name, m_fontSize)
                                  : ScalableFont::fromSystem(name, m_fontSize);
}

void Label::setTextColor(Color4B color) {
    m_style.color = color;
    m_picture.reset();
}

void Label::enableOutline(Color4B color, float width) {
    m_style.outlineColor = color;
    m_style.outlineWidth = width;
    m_picture.reset();
}

void Label::enableShadow(Color4B color, Vec2 offset) {
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
    m_picture.reset();
}

void Label::setDimensions(Size dimensions) {
    m_box.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    m_box.horizontal = horizontal;
    m_box.vertical = vertical;
    layOut();
}

void Label::layOut() {
    // The system's fonts are searched only when needed, since many labels get another font before their text.
    if (!m_font && !m_text.empty()) m_font = openFont(m_fontKind, m_fontName);
    *m_layout = m_font ? layOutText(m_text, *m_font, m_box) : TextLayout{m_box.dimensions, {}};
    setContentSize(m_layout->size);
    m_picture.reset();
}

void Label::draw(Renderer& renderer, const Mat4& toWorld) {
    if (!m_font || !renderer.isPainting()) return;
    if (!m_picture) m_picture = std::make_unique<TextPicture>(m_font->render(*m_layout, m_style));
    for (const auto& [texture, area, texArea] : m_picture->patches) {
        const Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity(), texture->hasPremultipliedAlpha());
        renderer.drawQuad(makeMaterial(texture, texture->getBlendFunc()), makeQuad(area, texArea, color), toWorld,
                          getGlobalZOrder());
    }
}

}  // namespace engine
