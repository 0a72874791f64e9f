/*
 * Turns raw pixels into a PNG in memory. encode() filters each row, deflates all rows as one zlib
 * stream and wraps the result in chunks, whose lengths and checksums chunk() adds.
 */
#include "PngEncoder.h"

#include <cstdlib>
#include <zlib.h>

namespace assetgen {

namespace {

// PNG integers are big-endian: 256 is written as 00 00 01 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the data alone, but the CRC also covers the type, so start is taken after the
// length is written. Empty data still gives a valid chunk.
void chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour closest to a + b - c. With a = 10, b = 20, c = 12 the estimate is 18, so b
// wins. Ties must go to a, then b, because decoders repeat the same choice.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

// The buffer must hold width * height * 4 bytes, rows from top to bottom without padding; the size
// is not checked here.
std::vector<std::uint8_t> PngEncoder::encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Each row takes the filter with the smallest sum of absolute residuals.
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * height);
    std::vector<std::uint8_t> candidate(stride), best(stride);
    const std::vector<std::uint8_t> zeroRow(stride, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * y;
        const std::uint8_t* prev = y > 0 ? rgba.data() + stride * (y - 1) : zeroRow.data();
        long bestScore = -1;
        int bestFilter = 0;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Left, above and above-left bytes of the same channel, four bytes apart; those
                // outside the picture count as 0.
                const int a = i >= 4 ? row[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
                int pred = 0;
                switch (f) {
                    case 1: pred = a; break;
                    case 2: pred = b; break;
                    case 3: pred = (a + b) / 2; break;
                    case 4: pred = paeth(a, b, c); break;
                    default: break;
                }
                // Residuals wrap modulo 256: 5 - 10 is stored as 251 and scored as 5.
                const std::uint8_t v = static_cast<std::uint8_t>(row[i] - pred);
                candidate[i] = v;
                score += v < 128 ? v : 256 - v;
            }
            // A strict comparison keeps the lower filter number on a tie. Swapping is enough
            // because the next filter overwrites all of candidate.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                best.swap(candidate);
            }
        }
        raw.push_back(static_cast<std::uint8_t>(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }

    // compressBound gives the worst-case size; compress2 then replaces packedSize with the length
    // used, to which the buffer is cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(width));
    put32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

}  // namespace assetgen
