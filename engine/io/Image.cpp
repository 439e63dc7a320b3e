/*
 * Loads a picture through FileUtils and the codec into one tightly packed pixel buffer, edits it
 * there, and saves it back by the same way. The two sides and the buffer must agree: pixel access
 * trusts contains() and offsetOf(), which look only at the sides. The premultiplied flag travels
 * with the pixels and decides whether a save first has to work on a converted copy.
 */
#include "engine/io/Image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageCodec.h"

namespace engine {
namespace {

bool isJpegPath(std::string path) {
    std::ranges::transform(path, path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 =
// 100.
uint8_t multiplyByAlpha(unsigned channel, unsigned alpha) {
    return (channel * alpha + 127) / 255;
}

// Alpha must not be 0. The result is capped because a colour above its alpha would overflow the
// byte: 200 at alpha 100 gives 510, stored as 255. A round trip can lose a little: 200 at alpha
// 128 becomes 100, then 199.
uint8_t divideByAlpha(unsigned channel, unsigned alpha) {
    return std::min((channel * 255 + alpha / 2) / alpha, 255U);
}

}  // namespace

bool Image::init(const std::string& file) {
    const Data bytes = FileUtils::instance().getDataFromFile(file);
    // An empty file that exists goes on to the decoder, which rejects it, so that it gets a log
    // line too.
    if (bytes.empty() && !FileUtils::instance().isFileExist(file)) return false;  // Already reported.
    std::string error;
    if (decodeImage(bytes, *this, error)) return true;
    logError("Can't read the picture %s: %s", file.c_str(), error.c_str());
    return false;
}

bool Image::init(int width, int height, Color4B fill) {
    // Refused before anything is touched, so the image keeps its old pixels on failure.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    m_width = width;
    m_height = height;
    m_premultiplied = false;
    // The offset of the row below the last is the size of the whole buffer. offsetOf() reads
    // m_width, which must therefore be set first.
    m_data.assign(offsetOf(0, height), 0);
    if (fill == Color4B{0, 0, 0, 0}) return true;
    for (size_t at = 0; at < m_data.size(); at += kBytesPerPixel) std::memcpy(&m_data[at], &fill, kBytesPerPixel);
    return true;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    const bool jpeg = isJpegPath(path);
    // PNG stores straight alpha, so premultiplied colours are divided in a copy and this image
    // stays as it is. The copy is no longer premultiplied, so the inner call doesn't come back
    // here. Opaque pixels are the same in both forms.
    if (m_premultiplied && withAlpha && !jpeg && !isOpaque()) {
        const RefPtr<Image> straight = clone();
        straight->convertAlpha(false);
        return straight->saveToFile(path);
    }
    const Data bytes = jpeg ? encodeJpeg(*this) : encodePng(*this, withAlpha);
    if (bytes.empty()) {
        logError("Can't save the picture %s: it could not be encoded", path.c_str());
        return false;
    }
    return FileUtils::writeDataToFile(bytes, path);
}

RefPtr<Image> Image::clone() const {
    RefPtr<Image> copy = makeRef<Image>();
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_premultiplied = m_premultiplied;
    copy->m_data = m_data;
    return copy;
}

std::vector<uint8_t> Image::takeData() {
    m_width = m_height = 0;
    return std::exchange(m_data, {});
}

Color4B Image::getPixel(int x, int y) const {
    if (!contains(x, y)) return {0, 0, 0, 0};
    const uint8_t* pixel = &m_data[offsetOf(x, y)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    if (contains(x, y)) std::memcpy(&m_data[offsetOf(x, y)], &color, kBytesPerPixel);
}

void Image::flipVertically() {
    const size_t length = offsetOf(0, 1);
    std::vector<uint8_t> spare(length);
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t *upper = getRow(y).data(), *lower = getRow(m_height - 1 - y).data();
        std::memcpy(spare.data(), upper, length);
        std::memcpy(upper, lower, length);
        std::memcpy(lower, spare.data(), length);
    }
}

// An image without pixels counts as opaque.
bool Image::isOpaque() const {
    for (const uint8_t *pixel = m_data.data(), *end = pixel + m_data.size(); pixel != end; pixel += kBytesPerPixel) {
        if (pixel[3] != 255) return false;
    }
    return true;
}

void Image::convertAlpha(bool premultiplied) {
    if (premultiplied == m_premultiplied) return;
    m_premultiplied = premultiplied;
    for (uint8_t *pixel = m_data.data(), *end = pixel + m_data.size(); pixel != end; pixel += kBytesPerPixel) {
        const uint8_t alpha = pixel[3];
        if (alpha == 255) continue;
        // Colours under zero alpha are lost for good here, in both directions; converting back
        // leaves them black.
        if (alpha == 0) {
            pixel[0] = pixel[1] = pixel[2] = 0;
            continue;
        }
        for (uint8_t* channel = pixel; channel != pixel + 3; ++channel) {
            *channel = premultiplied ? multiplyByAlpha(*channel, alpha) : divideByAlpha(*channel, alpha);
        }
    }
}

}  // namespace engine
