#include "stage/render/ImageHeader.h"

#include <cstdlib>
#include <cstring>

namespace stage {
namespace {

std::uint32_t be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
std::uint32_t be32(const std::uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }
std::uint32_t le16(const std::uint8_t* p) { return (std::uint32_t{p[1]} << 8) | p[0]; }
std::uint32_t le32(const std::uint8_t* p) { return (le16(p + 2) << 16) | le16(p); }

bool startsWith(const std::uint8_t* bytes, std::size_t size, const char* magic, std::size_t length) {
    return size >= length && std::memcmp(bytes, magic, length) == 0;
}

std::optional<ImageHeader> png(const std::uint8_t* b, std::size_t size) {
    // Signature, then the IHDR chunk: length, type, width, height (big-endian).
    if (size < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return std::nullopt;
    return ImageHeader{"PNG", be32(b + 16), be32(b + 20)};
}

// Start-of-frame markers: C0..CF except DHT (C4), JPG (C8) and DAC (CC).
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageHeader> jpeg(const std::uint8_t* b, std::size_t size) {
    std::size_t i = 2;  // after SOI
    while (i + 4 <= size) {
        if (b[i] != 0xFF) return std::nullopt;
        const std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // Markers without a length: TEM, RSTn, SOI, EOI.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
        const std::size_t length = be16(b + i + 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            if (i + 9 > size) return std::nullopt;
            const std::uint32_t height = be16(b + i + 5);
            // A height of 0 is given later by a DNL marker: left to the decoder.
            if (height == 0) return std::nullopt;
            return ImageHeader{"JPEG", be16(b + i + 7), height};
        }
        i += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageHeader> bmp(const std::uint8_t* b, std::size_t size) {
    if (size < 18) return std::nullopt;
    const std::uint32_t infoSize = le32(b + 14);
    if (infoSize == 12) {  // OS/2 core header: 16-bit sizes
        if (size < 22) return std::nullopt;
        return ImageHeader{"BMP", le16(b + 18), le16(b + 20)};
    }
    if (infoSize < 40 || size < 26) return std::nullopt;
    // Signed: a negative height is a picture stored top row first.
    const auto width = static_cast<std::int32_t>(le32(b + 18));
    const auto height = static_cast<std::int32_t>(le32(b + 22));
    return ImageHeader{"BMP", std::llabs(width), std::llabs(height)};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes) return std::nullopt;
    if (startsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) return png(bytes, size);
    if (startsWith(bytes, size, "\xFF\xD8", 2)) return jpeg(bytes, size);
    if (startsWith(bytes, size, "GIF87a", 6) || startsWith(bytes, size, "GIF89a", 6)) {
        if (size < 10) return std::nullopt;
        return ImageHeader{"GIF", le16(bytes + 6), le16(bytes + 8)};
    }
    if (startsWith(bytes, size, "BM", 2)) return bmp(bytes, size);
    if (startsWith(bytes, size, "qoif", 4)) {
        if (size < 12) return std::nullopt;
        return ImageHeader{"QOI", be32(bytes + 4), be32(bytes + 8)};
    }
    return std::nullopt;
}

}  // namespace stage
