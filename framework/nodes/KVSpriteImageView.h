#pragma once

#include "framework/nodes/KVSprite.h"

namespace engine {
class NineSliceSprite;
}

namespace hollimo {

/// A sprite whose picture fills its content size, stretched as a whole or in nine slices. It always loads at once.
class KVSpriteImageView : public KVSprite {
public:
    KVSpriteImageView();

    bool initWithFile(const std::string& file, bool premultiplied = true) override;
    bool initWithFile(const std::string& file, const Rect& rect, bool premultiplied = true) override;
    void loadLazySpriteTexture() override;

    void setContentSize(Size size) override;
    /// On: the first size that is set stays, whatever pictures and sizes come later.
    void keepContentSize(bool on) { m_keepContentSize = on; }

    void setScale9Enabled(bool on);
    bool isScale9Enabled() const;
    /// The middle slice, in pixels from the picture's top left.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const;

    void setBlendFunc(BlendFunc blend) override;
    void setGrayEnabled(bool gray, bool recursive = false) override;

    KVSpriteImageView* clone(bool copyBehaviour, bool clonePlainChildren) override;

protected:
    void loadPicture(bool async, bool premultiplied) override;
    /// Remembers the file and fits the view and its new picture to each other.
    virtual void loadTextureAfter(const std::string& file);

private:
    void initScale9Sprite();
    void refreshScale9Sprite();
    bool holdsItsSize() const { return m_keepContentSize && m_keptSize != Size{}; }

    RefPtr<NineSliceSprite> m_picture;
    bool m_keepContentSize = false;
    Size m_keptSize;
};

}  // namespace hollimo
