#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/BlendFunc.h"

namespace engine {

class Image;

/// A picture on the graphics card. It can be made on any thread: its pixels go to GL when it is first used.
class Texture : public Ref {
public:
    ~Texture() override;

    /// Takes a copy of the image, premultiplied or straight as the image is.
    bool init(const Image& image);
    /// The same without the copy: the image is left without pixels.
    bool init(Image&& image);
    bool init(const Image* image) { return image && init(*image); }
    /// A premultiplied texture with undefined pixels, for a render target to draw into.
    bool init(int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getContentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    /// The blending that lays this texture over a picture.
    BlendFunc getBlendFunc() const { return m_premultiplied ? kBlendPremultiplied : kBlendStraight; }
    /// Whether every pixel is known to be opaque.
    bool isOpaque() const { return m_opaque; }
    /// The pixels (from the top left) outside of which everything is known to be transparent.
    const Rect& getInkRect() const { return m_inkRect; }

    /// Smooth (linear, the default) or blocky (nearest) filtering.
    void setSmooth(bool smooth) { m_smooth = smooth; }

    /// Overwrites the pixels from (x, y) on, counted from the top left, with the image's, whose alpha is converted
    /// as needed. Everything that shows this texture changes. False when the image does not fit there.
    bool replacePixels(const Image& image, int x = 0, int y = 0);

    /// Binds the texture to the active texture unit, sending its pixels to GL first if they have not been sent.
    /// `pixelExact` promises that each of its pixels will land on one pixel, where the cheaper filter looks the same.
    void bind(bool pixelExact = false);
    /// The GL name; binds the texture.
    unsigned getName();

    /// The memory taken by all textures that are alive.
    static size_t getBytesInUse();

private:
    size_t getByteCount() const;
    void upload();

    unsigned m_name = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = true;
    bool m_opaque = false;
    bool m_smooth = true;
    int m_sentFilter = 0;
    Rect m_inkRect;
    std::vector<uint8_t> m_unsentPixels;
};

}  // namespace engine
