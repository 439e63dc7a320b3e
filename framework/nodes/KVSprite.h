#pragma once

#include "engine/scene/Sprite.h"
#include "framework/nodes/KVNode.h"
#include "framework/nodes/WithProtectedNode.h"

namespace hollimo {

/// The framework's picture. It remembers its file, so it can load it late, drop it, and swap it for a variant.
class KVSprite : public WithProtectedNode<KVNode<Sprite>> {
public:
    /// Shown in place of a picture that isn't loaded.
    static constexpr const char* kPlaceholderFile = "base/none.png";

    bool init() { return true; }
    bool init(const std::string& file, bool premultiplied = true) { return initWithFile(file, premultiplied); }

    static KVSprite* spriteWithFile(const std::string& file);
    /// Shows the placeholder until `loadSpriteTexture`.
    static KVSprite* spriteWithoutLoad(const std::string& file);
    static KVSprite* createWithTexture(Texture* texture, const std::string& file = {});
    static KVSprite* createWithSpriteFrame(SpriteFrame* frame);
    static KVSprite* createWithSpriteFrameName(const std::string& name);
    /// An empty sprite that will take the names given to `loadSpriteTexture` as those of sprite frames.
    static KVSprite* createWithSpriteFrame();

    KVInstanceType getKVInstanceType() const override { return KVInstanceType::Sprite; }

    virtual bool initWithFile(const std::string& file, bool premultiplied = true);
    virtual bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true);
    virtual bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame) override;

    const std::string& getSpriteFileName() const { return m_fileName; }
    void setSpriteFileName(const std::string& file) { m_fileName = file; }
    /// True as soon as a load has been asked for, also while it runs in the background and after it has failed.
    bool isSpriteLoaded() const { return m_loaded; }

    /// Shows another file. Anchor, colour, opacity and flips stay; so does the old picture if the file can't be read.
    void loadSpriteTexture(const std::string& file, bool async, bool premultiplied = true);
    /// Shows the remembered file, unless it is loaded.
    void loadSpriteTexture(bool async) override;
    /// A text alone would be taken for the flag.
    void loadSpriteTexture(const char*) = delete;
    void unloadSpriteTexture() override;
    /// Shows the placeholder, and counts as not loaded from then on.
    virtual void loadLazySpriteTexture();
    /// "ok.png" becomes "ok" + suffix + extra + ".png"; with the suffix `kReplaceFile`, the file `extra`.
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async = false) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) override;

    /// Also switches to or from the disabled picture.
    void setEnabled(bool enabled, bool recursive = false) override;

    Size getContentScaleSize() override { return getContentSize() * getScale(); }
    Rect getContentRectInNode() override { return {{}, getContentSize()}; }
    Rect getContentRectInWorld() override;

    KVSprite* clone(bool copyBehaviour, bool clonePlainChildren) override;

protected:
    /// Shows the remembered file.
    virtual void loadPicture(bool async, bool premultiplied);
    /// Takes the texture of the remembered file, whether that was loaded at once or in the background.
    virtual void asyncLoadCallback(Texture* texture);
    /// Tells a derived sprite that a load in the background has failed, and so its old picture stays.
    virtual void asyncLoadFailCallback() {}
    void setSpriteLoaded(bool loaded) { m_loaded = loaded; }

private:
    void loadInBackground();
    void loadVariant(const std::string& file, bool async);

    std::string m_fileName;
    bool m_loaded = true;
    bool m_loadByFrameName = false;
};

}  // namespace hollimo
