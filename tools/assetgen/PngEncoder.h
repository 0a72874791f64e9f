#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Encodes 8-bit RGBA pixels as a PNG file image: IHDR, one IDAT, IEND, no time or text
// chunks, so the same pixels always give the same bytes.
class PngEncoder {
public:
    static std::vector<std::uint8_t> encode(int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace assetgen
