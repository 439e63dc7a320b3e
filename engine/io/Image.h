#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

/// A picture in memory: 8-bit RGBA, top row first, read from and written to PNG and JPEG files.
class Image : public Ref {
public:
    static constexpr int kBytesPerPixel = 4;
    /// The longest side that is accepted, so that a damaged header cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;

    /// An image without pixels.
    bool init() { return true; }
    /// Reads a PNG or JPEG file, with straight alpha. Safe on any thread.
    bool init(const std::string& file);
    bool init(int width, int height, Color4B fill = {0, 0, 0, 0});

    /// Writes a JPEG when the path ends in ".jpg" or ".jpeg", else a PNG with straight alpha. The file appears whole
    /// or not at all.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;
    [[nodiscard]] RefPtr<Image> clone() const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    std::span<uint8_t> getData() { return m_data; }
    std::span<const uint8_t> getData() const { return m_data; }
    /// Gives the pixels away, and leaves an image without any.
    std::vector<uint8_t> takeData();
    std::span<uint8_t> getRow(int y) { return getData().subspan(offsetOf(0, y), offsetOf(0, 1)); }
    std::span<const uint8_t> getRow(int y) const { return getData().subspan(offsetOf(0, y), offsetOf(0, 1)); }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    /// Transparent black outside the image. `y` counts from the top.
    Color4B getPixel(int x, int y) const;
    /// Does nothing outside the image.
    void setPixel(int x, int y, Color4B color);
    void flipVertically();
    bool isOpaque() const;

    /// Whether the colours have been multiplied by their alpha.
    bool isPremultiplied() const { return m_premultiplied; }
    /// Declares what the pixels are, without changing them.
    void setPremultiplied(bool premultiplied) { m_premultiplied = premultiplied; }
    /// Changes the pixels to premultiplied or straight alpha; does nothing when they already are.
    void convertAlpha(bool premultiplied);

private:
    size_t offsetOf(int x, int y) const { return (static_cast<size_t>(y) * m_width + x) * kBytesPerPixel; }

    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = false;
    std::vector<uint8_t> m_data;
};

}  // namespace engine
