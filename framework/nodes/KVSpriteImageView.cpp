#include "framework/nodes/KVSpriteImageView.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/NineSliceSprite.h"

namespace hollimo {

KVSpriteImageView::KVSpriteImageView() {
    initScale9Sprite();
}

/// One for life, so that grey and the blend function last through a change of picture.
void KVSpriteImageView::initScale9Sprite() {
    m_picture = makeRef<NineSliceSprite>();
    m_picture->setAnchorPoint({0, 0});
    m_picture->setScale9Enabled(false);
    getProtectedNode()->addChild(m_picture);
}

// The picture

bool KVSpriteImageView::initWithFile(const std::string& file, bool premultiplied) {
    const bool loaded = m_picture->init(TextureCache::instance().addImage(file, premultiplied));
    loadTextureAfter(file);
    return loaded;
}

bool KVSpriteImageView::initWithFile(const std::string& file, const Rect& rect, bool premultiplied) {
    Texture* texture = TextureCache::instance().addImage(file, premultiplied);
    const bool loaded = texture && m_picture->init(create<SpriteFrame>(texture, rect));
    loadTextureAfter(file);
    return loaded;
}

void KVSpriteImageView::loadPicture(bool /*async*/, bool premultiplied) {
    KVSpriteImageView::initWithFile(getSpriteFileName(), premultiplied);
}

void KVSpriteImageView::loadTextureAfter(const std::string& file) {
    setSpriteFileName(file);
    setSpriteLoaded(true);
    KVSprite::setContentSize(holdsItsSize() ? m_keptSize : m_picture->getOriginalSize());
    refreshScale9Sprite();
}

void KVSpriteImageView::loadLazySpriteTexture() {
    m_picture->init(kPlaceholderFile);
    setSpriteLoaded(false);
    KVSprite::setContentSize(m_picture->getOriginalSize());
    refreshScale9Sprite();
}

// Its size

void KVSpriteImageView::setContentSize(Size size) {
    if (!holdsItsSize()) {
        m_keptSize = size;
        KVSprite::setContentSize(size);
    }
    refreshScale9Sprite();
}

void KVSpriteImageView::refreshScale9Sprite() {
    const Size view = getContentSize();
    const Size drawn = isScale9Enabled() ? view : m_picture->getOriginalSize();
    m_picture->setContentSize(drawn);
    m_picture->setScaleXY(drawn.isEmpty() ? Vec2{1, 1} : Vec2{view.width / drawn.width, view.height / drawn.height});
}

void KVSpriteImageView::setScale9Enabled(bool on) {
    m_picture->setScale9Enabled(on);
    refreshScale9Sprite();
}

bool KVSpriteImageView::isScale9Enabled() const {
    return m_picture->isScale9Enabled();
}

void KVSpriteImageView::setCapInsets(const Rect& insets) {
    m_picture->setCapInsets(insets);
}

const Rect& KVSpriteImageView::getCapInsets() const {
    return m_picture->getCapInsets();
}

// Its look

void KVSpriteImageView::setBlendFunc(BlendFunc blend) {
    m_picture->setBlendFunc(blend);
}

void KVSpriteImageView::setGrayEnabled(bool gray, bool recursive) {
    m_picture->setGray(gray);
    KVSprite::setGrayEnabled(gray, recursive);
}

KVSpriteImageView* KVSpriteImageView::clone(bool copyBehaviour, bool clonePlainChildren) {
    auto* copy = create<KVSpriteImageView>();
    copy->m_picture->init(m_picture->getSpriteFrame());
    copy->setSpriteFileName(getSpriteFileName());
    copy->setSpriteLoaded(isSpriteLoaded());
    copy->setContentSize(getContentSize());
    copy->m_keptSize = m_keptSize;
    copy->m_keepContentSize = m_keepContentSize;
    copy->setCapInsets(getCapInsets());
    copy->setScale9Enabled(isScale9Enabled());

    copyProperties(this, copy, copyBehaviour);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(m_picture->getBlendFunc());
    cloneSubNodes(this, copy, copyBehaviour, clonePlainChildren);
    return copy;
}

}  // namespace hollimo
