#include "engine/scene/NineSliceSprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/StandardPrograms.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The slicing of one axis: the four edges of the three slices in the picture, and where they come to lie.
class Cuts {
public:
    Cuts(float pictureLength, float middleStart, float middleEnd, float length)
        : m_picture{0, middleStart, middleEnd, pictureLength} {
        // Caps that don't fit shrink alike.
        const float caps = pictureLength - (middleEnd - middleStart);
        const float capScale = caps > length ? length / caps : 1;
        m_node = {0, middleStart * capScale, length - (pictureLength - middleEnd) * capScale, length};
    }

    float getStart(int slice) const { return m_picture[slice]; }
    float getLength(int slice) const { return m_picture[slice + 1] - m_picture[slice]; }

    float place(int slice, float inPicture) const {
        return std::lerp(m_node[slice], m_node[slice + 1], (inPicture - getStart(slice)) / getLength(slice));
    }

private:
    std::array<float, 4> m_picture;
    std::array<float, 4> m_node{};
};

}  // namespace

NineSliceSprite::NineSliceSprite() {
    Node::setAnchorPoint(kAnchorMiddle);
}

bool NineSliceSprite::init(const std::string& file) {
    return init(TextureCache::instance().addImage(file));
}

bool NineSliceSprite::init(const std::string& file, const Rect& rect) {
    return init(makeRef<SpriteFrame>(TextureCache::instance().addImage(file), rect));
}

bool NineSliceSprite::init(Texture* texture) {
    return init(makeRef<SpriteFrame>(texture));
}

bool NineSliceSprite::init(SpriteFrame* frame) {
    if (!frame) return false;
    m_frame = frame;
    setContentSize(frame->getOriginalSize());
    return true;
}

void NineSliceSprite::setGray(bool gray) {
    setProgram(gray ? getStandardProgram(StandardProgram::Gray) : nullptr);
}

BlendFunc NineSliceSprite::getBlendFunc() const {
    return m_blend.value_or(m_frame ? getTexture()->getBlendFunc() : kBlendPremultiplied);
}

Rect NineSliceSprite::getMiddleSlice() const {
    const Size size = getOriginalSize();
    const Rect whole({0, 0}, size);
    if (!m_sliced) return whole;
    const Rect middle = whole.intersection({{m_capInsets.minX(), size.height - m_capInsets.maxY()}, m_capInsets.size});
    return middle.size.isEmpty() ? Rect(size.toVec2() / 3, size / 3) : middle;
}

void NineSliceSprite::draw(Renderer& renderer, const Mat4& toWorld) {
    if (!m_frame || !renderer.isPainting() || getContentSize().isEmpty()) return;
    const Rect middle = getMiddleSlice();
    const Cuts columns(getOriginalSize().width, middle.minX(), middle.maxX(), getContentSize().width);
    const Cuts rows(getOriginalSize().height, middle.minY(), middle.maxY(), getContentSize().height);
    const Material material = makeMaterial(getTexture(), getBlendFunc());
    const Color4B color =
        vertexColor(getDisplayedColor(), getDisplayedOpacity(), getTexture()->hasPremultipliedAlpha());

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice(columns.getStart(column), rows.getStart(row), columns.getLength(column),
                             rows.getLength(row));
            const Rect part = slice.intersection(m_frame->getTrimmedArea());
            if (part.size.isEmpty()) continue;
            const Vec2 low{columns.place(column, part.minX()), rows.place(row, part.minY())};
            const Vec2 high{columns.place(column, part.maxX()), rows.place(row, part.maxY())};
            const Rect area(low, {high.x - low.x, high.y - low.y});
            renderer.drawQuad(material, m_frame->makeQuad(area, part, color), toWorld, getGlobalZOrder());
        }
    }
}

}  // namespace engine
