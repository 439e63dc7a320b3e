#include "framework/nodes/KVSprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

// Making

KVSprite* KVSprite::spriteWithFile(const std::string& file) {
    return create<KVSprite>(file);
}

KVSprite* KVSprite::spriteWithoutLoad(const std::string& file) {
    auto* sprite = create<KVSprite>();
    sprite->m_fileName = file;
    sprite->loadLazySpriteTexture();
    return sprite;
}

KVSprite* KVSprite::createWithTexture(Texture* texture, const std::string& file) {
    auto* sprite = create<KVSprite>();
    sprite->m_fileName = file;
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

KVSprite* KVSprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = create<KVSprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

KVSprite* KVSprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = create<KVSprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

KVSprite* KVSprite::createWithSpriteFrame() {
    auto* sprite = create<KVSprite>();
    sprite->m_loadByFrameName = true;
    return sprite;
}

bool KVSprite::initWithFile(const std::string& file, bool premultiplied) {
    m_fileName = file;
    m_loaded = true;
    return initWithTexture(TextureCache::instance().addImage(file, premultiplied));
}

bool KVSprite::initWithFile(const std::string& file, const Rect& rect, bool premultiplied) {
    m_fileName = file;
    m_loaded = true;
    return initWithTexture(TextureCache::instance().addImage(file, premultiplied), rect, false);
}

bool KVSprite::initWithSpriteFrameName(const std::string& name) {
    m_fileName = name;
    return initWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

bool KVSprite::initWithSpriteFrame(SpriteFrame* frame) {
    m_loaded = true;
    m_loadByFrameName = true;
    return Sprite::initWithSpriteFrame(frame);
}

// Loading and unloading

void KVSprite::loadSpriteTexture(const std::string& file, bool async, bool premultiplied) {
    m_fileName = file;
    m_loaded = true;
    loadPicture(async, premultiplied);
}

void KVSprite::loadSpriteTexture(bool async) {
    if (!m_loaded) loadSpriteTexture(m_fileName, async);
}

void KVSprite::loadPicture(bool async, bool premultiplied) {
    if (m_loadByFrameName) {
        initWithSpriteFrameName(m_fileName);
    } else if (async) {
        loadInBackground();
    } else {
        asyncLoadCallback(TextureCache::instance().addImage(m_fileName, premultiplied));
    }
}

/// The request keeps the sprite alive until it is answered.
void KVSprite::loadInBackground() {
    const RefPtr<KVSprite> sprite = this;
    const auto onLoaded = [sprite, file = m_fileName](Texture* texture) {
        const bool stillWanted = sprite->m_loaded && sprite->m_fileName == file;
        if (stillWanted) sprite->asyncLoadCallback(texture);
    };
    TextureCache::instance().addImageAsync(m_fileName, onLoaded, [sprite] { sprite->asyncLoadFailCallback(); });
}

void KVSprite::asyncLoadCallback(Texture* texture) {
    initWithTexture(texture);
}

void KVSprite::unloadSpriteTexture() {
    if (m_loaded) loadLazySpriteTexture();
}

void KVSprite::loadLazySpriteTexture() {
    Sprite::initWithFile(kPlaceholderFile);
    m_loaded = false;
}

// Variants

void KVSprite::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    if (suffix.starts_with(kReplaceFile)) {
        if (!extra.empty()) loadSpriteTexture(extra, async);
    } else {
        loadVariant(KVUtils::addFileSuffix(m_fileName, suffix, extra), async);
    }
}

void KVSprite::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    if (suffix.starts_with(kReplaceFile)) {
        if (!getNormalFileName().empty()) loadSpriteTexture(getNormalFileName(), async);
    } else {
        loadVariant(KVUtils::removeFileSuffix(m_fileName, suffix), async);
    }
}

void KVSprite::loadVariant(const std::string& file, bool async) {
    if (file != m_fileName) loadSpriteTexture(file, async);
}

void KVSprite::setEnabled(bool enabled, bool recursive) {
    KVBase::setEnabled(enabled, recursive);
    showEnabledPicture();
}

Rect KVSprite::getContentRectInWorld() {
    return transformRect(getNodeToWorldTransform(), {{}, getContentSize()});
}

KVSprite* KVSprite::clone(bool copyBehaviour, bool clonePlainChildren) {
    auto* copy = create<KVSprite>();
    copy->initWithSpriteFrame(getSpriteFrame());
    copy->m_fileName = m_fileName;
    copy->m_loadByFrameName = m_loadByFrameName;
    copy->m_loaded = m_loaded;

    copyProperties(this, copy, copyBehaviour);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    copy->setBlendFunc(getBlendFunc());
    copy->setFlippedX(isFlippedX());
    copy->setFlippedY(isFlippedY());

    if (hasProtectedNode()) {
        cloneSubNodes(getProtectedNode(), copy->getProtectedNode(), copyBehaviour, clonePlainChildren);
    }
    cloneSubNodes(this, copy, copyBehaviour, clonePlainChildren);
    return copy;
}

}  // namespace hollimo
