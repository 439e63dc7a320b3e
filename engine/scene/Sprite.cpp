/*
 * Holds a picture as a frame and draws it as a single quad. The ways of setting it lead to the
 * initWithTexture that takes a rectangle, which builds a plain frame; initWithSpriteFrame then
 * puts the given frame in its place. Blending and the opacity mode follow the texture until they
 * are set.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    Node::setAnchorPoint(kAnchorMiddle);
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::instance().addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    return initWithTexture(TextureCache::instance().addImage(file), rect, false);
}

bool Sprite::initWithTexture(Texture* texture) {
    // The null check must come first, since the next argument reads the texture's size.
    return texture && initWithTexture(texture, Rect({0, 0}, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    m_frame = makeRef<SpriteFrame>(texture, rect, rotated);
    setContentSize(rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    const RefPtr<SpriteFrame> kept = frame;  // It may be the frame that is about to be replaced.
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The frame just built knows only the stored rectangle. The given one also knows its trimming,
    // so it takes over, and the content size becomes the untrimmed one.
    m_frame = kept;
    setContentSize(frame->getOriginalSize());
    return true;
}

BlendFunc Sprite::getBlendFunc() const {
    // The fallback is worked out even when a blend function is set, so it has to cope with a
    // sprite that has no frame.
    return m_blend.value_or(m_frame ? getTexture()->getBlendFunc() : kBlendPremultiplied);
}

bool Sprite::isOpacityModifyRGB() const {
    return m_opacityModifiesColor.value_or(!m_frame || getTexture()->hasPremultipliedAlpha());
}

Vec2 Sprite::flip(Vec2 point) const {
    const Size size = m_frame->getOriginalSize();
    return {m_flippedX ? size.width - point.x : point.x, m_flippedY ? size.height - point.y : point.y};
}

void Sprite::draw(Renderer& renderer, const Mat4& toWorld) {
    if (!m_frame || !renderer.isPainting()) return;
    const Material material = makeMaterial(getTexture(), getBlendFunc());
    const Rect area = renderer.ignoresTransparency(material) ? m_frame->getInkArea() : m_frame->getTrimmedArea();
    if (area.size.isEmpty()) return;
    Quad quad =
        m_frame->makeQuad(area, area, vertexColor(getDisplayedColor(), getDisplayedOpacity(), isOpacityModifyRGB()));
    // Only positions move while texture coordinates stay with their corners, which mirrors the
    // picture. The flip is about the original size, so trimmed margins change sides too.
    for (Vertex& corner : quad) corner.position = flip(corner.position);
    renderer.drawQuad(material, quad, toWorld, getGlobalZOrder());
}

}  // namespace engine
