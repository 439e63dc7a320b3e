/*
 * Carries a picture from main memory to a GL texture in two steps. Initialising records the size,
 * alpha facts and ink box and parks the pixels in the object without calling GL; the first bind
 * creates the GL texture and hands the pixels over. A GL name of 0 marks a texture that has not
 * been sent yet. An atomic total of bytes is shared by all textures, raised by a successful init
 * and lowered by the destructor.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include <GLES2/gl2.h>

#include "engine/io/Image.h"

namespace engine {
namespace {

constexpr int kAlphaOffset = 3;

std::atomic<size_t> s_bytesInUse = 0;

/// The box around all that is not transparent, and the one pixel beyond it that smooth filtering reaches.
Rect findInk(const Image& image) {
    const int width = image.getWidth();
    // The box starts inside out, so an image with no visible pixel still has left >= right at the
    // end.
    int left = width, right = 0, top = image.getHeight(), bottom = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        const auto isClear = [row = image.getRow(y).data()](int x) {
            return row[x * Image::kBytesPerPixel + kAlphaOffset] == 0;
        };
        int first = 0, end = width;
        while (first < width && isClear(first)) ++first;
        // Past this check the row has a visible pixel, which is what stops the next loop without a
        // bound of its own.
        if (first == width) continue;
        while (isClear(end - 1)) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return {};
    // Ink in columns 2 to 4 gives left 2 and right 5, hence x 1 and width 5: columns 1 to 5. Ink
    // at the image's edge makes the box reach one pixel outside it.
    return Rect(left - 1, top - 1, right - left + 2, bottom - top + 2);
}

}  // namespace

Texture::~Texture() {
    // After a failed init the size is still 0 by 0, so nothing is subtracted.
    s_bytesInUse -= getByteCount();
    if (m_name != 0) glDeleteTextures(1, &m_name);
}

bool Texture::init(const Image& image) {
    return init(std::move(*image.clone()));
}

bool Texture::init(Image&& image) {
    if (!init(image.getWidth(), image.getHeight())) return false;
    m_premultiplied = image.isPremultiplied();
    m_opaque = image.isOpaque();
    // Has to read the pixels before the next line takes them out of the image.
    m_inkRect = findInk(image);
    m_unsentPixels = image.takeData();
    return true;
}

bool Texture::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return false;
    m_width = width;
    m_height = height;
    m_inkRect = Rect(0, 0, width, height);
    s_bytesInUse += getByteCount();
    return true;
}

bool Texture::replacePixels(const Image& image, int x, int y) {
    // Subtracting the offset, rather than adding it to the image's size, keeps a huge x or y from
    // overflowing.
    if (x < 0 || y < 0 || image.getWidth() > m_width - x || image.getHeight() > m_height - y) return false;
    if (image.isPremultiplied() != m_premultiplied) {
        const RefPtr<Image> converted = image.clone();
        converted->convertAlpha(m_premultiplied);
        return replacePixels(*converted, x, y);
    }
    // A patch can end the opacity but never prove it, since the pixels around it are not looked
    // at.
    m_opaque = m_opaque && image.isOpaque();
    m_inkRect = Rect(0, 0, m_width, m_height);
    // Also creates the GL texture if need be; there must be storage before a part of it can be
    // overwritten.
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getData().data());
    return true;
}

void Texture::bind(bool pixelExact) {
    if (m_name == 0) upload();
    glBindTexture(GL_TEXTURE_2D, m_name);
    const GLint filter = m_smooth && !pixelExact ? GL_LINEAR : GL_NEAREST;
    // GL keeps the filter with each texture, so it is sent only on a change. The initial 0 equals
    // neither filter, so the first bind sends it, replacing GL's default that expects mipmaps.
    if (filter == m_sentFilter) return;
    m_sentFilter = filter;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

unsigned Texture::getName() {
    bind();
    return m_name;
}

size_t Texture::getBytesInUse() {
    return s_bytesInUse;
}

size_t Texture::getByteCount() const {
    return static_cast<size_t>(m_width) * m_height * Image::kBytesPerPixel;
}

void Texture::upload() {
    // Moved to a local so that the memory is freed on return, once GL has its own copy.
    const std::vector<uint8_t> pixels = std::move(m_unsentPixels);
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
}

}  // namespace engine
