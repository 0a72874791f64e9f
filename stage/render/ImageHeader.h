#pragma once
// The size an image file declares in its header, read from its first bytes without
// decoding anything, so that a picture too large to hold can be refused before a decoder
// allocates for it. Knows PNG (IHDR), JPEG (the first SOF marker), GIF (the logical
// screen), BMP (the info header) and QOI; other formats, and a header cut off before its
// size, give no answer and are left to the decoder.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace stage {

struct ImageHeader {
    const char* format = "";  // "PNG", "JPEG", "GIF", "BMP", "QOI"
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// `bytes` may be only the start of the file; a JPEG's size is found when its SOF marker
// lies within them.
std::optional<ImageHeader> readImageHeader(const std::uint8_t* bytes, std::size_t size);

}  // namespace stage
