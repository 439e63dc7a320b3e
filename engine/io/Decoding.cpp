/*
 * Decodes Base64 text, and inflates zlib or gzip data up to a size limit that the caller sets.
 * Both functions build the whole result in memory and return nothing, rather than a part of it,
 * when they reject the input.
 */
#include "engine/io/Decoding.h"

#include <array>

#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kBitsPerDigit = 6;

/// Added to the window size, it has zlib tell a zlib header from a gzip one.
constexpr int kEitherHeader = 32;

}  // namespace

std::optional<Data> decodeBase64(std::string_view text) {
    Data data;
    data.reserve(text.size() / 4 * 3);
    unsigned bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char letter : text) {
        if (kWhiteSpace.find(letter) != std::string_view::npos) continue;
        if (letter == '=') {
            padded = true;
            continue;
        }
        const auto digit = kBase64Digits.find(letter);
        if (digit == std::string_view::npos || padded) return std::nullopt;

        // New digits enter at the low end, and `bitCount` tells how many bits are not yet written.
        // For "TQ==", 19 and 16 make 1232 with 12 bits; shifted right by 4 that is 77, the letter
        // M, and the 4 bits left over are dropped.
        bits = bits << kBitsPerDigit | static_cast<unsigned>(digit);
        bitCount += kBitsPerDigit;
        if (bitCount >= 8) {
            bitCount -= 8;
            data.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    if (bitCount == kBitsPerDigit) return std::nullopt;  // A digit alone makes no byte.
    return data;
}

std::optional<Data> decompress(Bytes bytes, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kEitherHeader) != Z_OK) return std::nullopt;
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());

    Data data;
    std::array<std::uint8_t, 16384> chunk{};
    int status = Z_OK;
    // The size is checked after each chunk, so the output overshoots the limit by one chunk at
    // most. Truncated input ends the loop with an error status instead of `Z_STREAM_END`.
    while (status == Z_OK && data.size() <= maxSize) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        data.insert(data.end(), chunk.data(), stream.next_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || data.size() > maxSize) return std::nullopt;
    return data;
}

}  // namespace engine
