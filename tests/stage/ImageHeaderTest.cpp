/*
 * Checks that a picture's format and size can be read from its first bytes, without pixel data.
 * Small builders assemble headers byte by byte in each format's byte order, and a table pairs each
 * byte string with the expected format name and size, or with null where no size should come back.
 * One loop runs the table through readImageHeader.
 */
#include "stage/render/ImageHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The left operand is taken by value and appended to, so a chain of + builds one header from left
// to right.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes be32(std::uint32_t v) { return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)}; }
Bytes be16(std::uint32_t v) { return {std::uint8_t(v >> 8), std::uint8_t(v)}; }
Bytes le32(std::uint32_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)}; }
Bytes le16(std::uint32_t v) { return {std::uint8_t(v), std::uint8_t(v >> 8)}; }

// Width lands at offsets 16 to 19 and height at 20 to 23, so cutting at 22 bytes leaves half of
// the height.
Bytes png(std::uint32_t w, std::uint32_t h) {
    return bytesOf(std::string("\x89PNG\r\n\x1a\n", 8)) + be32(13) + bytesOf("IHDR") + be32(w) + be32(h) +
           Bytes{8, 6, 0, 0, 0};
}

// SOI, an APP0 segment of `appBytes` payload, then a baseline frame header.
Bytes jpeg(std::uint32_t w, std::uint32_t h, std::size_t appBytes = 14) {
    // The segment length counts its own two bytes: 14 bytes of payload are declared as 16. The
    // extra 0xFF before 0xC0 is the fill byte, and the frame stores height before width.
    return Bytes{0xFF, 0xD8, 0xFF, 0xE0} + be16(static_cast<std::uint32_t>(appBytes + 2)) + Bytes(appBytes, 0) +
           Bytes{0xFF, 0xFF, 0xC0} + be16(17) + Bytes{8} + be16(h) + be16(w) + Bytes{3};
}

// Negative sizes pass through the unsigned cast as two's complement, which is how a BMP marks rows
// stored from the top.
Bytes bmp(std::int32_t w, std::int32_t h) {
    return bytesOf("BM") + Bytes(12, 0) + le32(40) + le32(static_cast<std::uint32_t>(w)) +
           le32(static_cast<std::uint32_t>(h)) + le16(1) + le16(32);
}

struct HeaderCase {
    const char* what;
    Bytes bytes;
    const char* format;  // null: no size read
    // 64 bits wide because the table holds 0xFFFFFFFF and 2147483648, the magnitude of INT32_MIN;
    // neither fits a 32-bit int.
    std::int64_t width = 0, height = 0;
};

TEST(ImageHeader, ReadsTheDeclaredSizeOfEachKnownFormat) {
    // Needs a name because both iterators of the cut copy must come from the same vector.
    const Bytes pngHuge = png(40000, 40000);
    const HeaderCase cases[] = {
        {"PNG", png(3, 2), "PNG", 3, 2},
        {"PNG at the largest 32-bit size", png(0xFFFFFFFF, 1), "PNG", 0xFFFFFFFF, 1},
        {"PNG cut before the height", Bytes(pngHuge.begin(), pngHuge.begin() + 22), nullptr},
        {"PNG without IHDR first", bytesOf(std::string("\x89PNG\r\n\x1a\n", 8)) + be32(0) + bytesOf("IEND") +
                                       Bytes(12, 0), nullptr},
        {"JPEG after an APP0 segment and a fill byte", jpeg(640, 480), "JPEG", 640, 480},
        {"JPEG with a long APP segment", jpeg(65535, 65535, 60000), "JPEG", 65535, 65535},
        {"JPEG with its height in a DNL marker", jpeg(640, 0), nullptr},
        {"JPEG whose scan comes before a frame", Bytes{0xFF, 0xD8, 0xFF, 0xDA, 0, 8, 0, 0, 0, 0, 0, 0}, nullptr},
        {"JPEG cut inside a segment", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x10, 0x00, 0, 0}, nullptr},
        {"JPEG with garbage between segments", Bytes{0xFF, 0xD8, 0x12, 0x34, 0, 0, 0, 0, 0, 0}, nullptr},
        {"GIF89a", bytesOf("GIF89a") + le16(40000) + le16(2), "GIF", 40000, 2},
        {"GIF87a", bytesOf("GIF87a") + le16(1) + le16(9000), "GIF", 1, 9000},
        {"BMP", bmp(5, 7), "BMP", 5, 7},
        {"BMP stored top row first", bmp(5, -40000), "BMP", 5, 40000},
        {"BMP at the most negative height", bmp(1, INT32_MIN), "BMP", 1, 2147483648LL},
        {"BMP with an OS/2 core header", bytesOf("BM") + Bytes(12, 0) + le32(12) + le16(300) + le16(200), "BMP", 300, 200},
        {"QOI", bytesOf("qoif") + be32(9000) + be32(1) + Bytes{4, 0}, "QOI", 9000, 1},
        {"unknown format", bytesOf("P6\n40000 40000\n255\n"), nullptr},
        {"empty", Bytes{}, nullptr},
    };
    for (const HeaderCase& c : cases) {
        const std::optional<stage::ImageHeader> header = stage::readImageHeader(c.bytes.data(), c.bytes.size());
        if (!c.format) {
            EXPECT_FALSE(header) << c.what;
            continue;
        }
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(header) << c.what;
        EXPECT_STREQ(header->format, c.format) << c.what;
        EXPECT_EQ(header->width, c.width) << c.what;
        EXPECT_EQ(header->height, c.height) << c.what;
    }
    EXPECT_FALSE(stage::readImageHeader(nullptr, 24));
}

}  // namespace
