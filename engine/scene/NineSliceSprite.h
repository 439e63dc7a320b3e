#pragma once

#include <optional>
#include <string>

#include "engine/render/Shaded.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching its middle and keeping its corners. Anchored at its centre.
class NineSliceSprite : public Node, public Shaded {
public:
    NineSliceSprite();

    bool init() { return true; }
    /// Each of these shows another picture and takes its size, and may be called again at any time. On failure
    /// nothing changes.
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture);
    bool init(SpriteFrame* frame);

    SpriteFrame* getSpriteFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    /// The picture's own size.
    Size getOriginalSize() const { return m_frame ? m_frame->getOriginalSize() : Size{}; }

    /// The middle slice, in pixels from the picture's top left. An empty one stands for the middle third.
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    /// When off, the whole picture is stretched. On by default.
    void setScale9Enabled(bool enabled) { m_sliced = enabled; }
    bool isScale9Enabled() const { return m_sliced; }

    /// Draws in shades of grey, by replacing the program.
    void setGray(bool gray);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const;

    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    Rect getMiddleSlice() const;

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
    bool m_sliced = true;
    std::optional<BlendFunc> m_blend;
};

}  // namespace engine
