/*
 * Walks the chunks of a RIFF/WAVE file held in memory until it meets the fmt chunk, then judges
 * the fields found there. checkWavHeader does the walk and hands the chunk to readFmt, which tests
 * the channels and the rate, unwraps the extensible form and leaves the sample layout to
 * layoutProblem. The first test that fails ends the work, and the result still carries the fields
 * read up to then. Nothing is kept between calls, and the samples themselves are not looked at.
 */
#include "stage/services/WavHeader.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace stage {
namespace {

constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kMsAdpcm = 0x0002;
constexpr std::uint16_t kFloat = 0x0003;
constexpr std::uint16_t kALaw = 0x0006;
constexpr std::uint16_t kMuLaw = 0x0007;
constexpr std::uint16_t kImaAdpcm = 0x0011;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kFmtSize = 16;
constexpr std::size_t kExtensibleFmtSize = 40;

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters. The
// 32-bit result lets le32 shift it by 16 without touching a sign bit. Bytes 44 AC give 0xAC44,
// which is 44100.
std::uint32_t le16(const std::uint8_t* p) { return (std::uint32_t{p[1]} << 8) | p[0]; }
std::uint32_t le32(const std::uint8_t* p) { return (le16(p + 2) << 16) | le16(p); }

// Reads exactly four bytes, which the caller must have checked are there; shorter names carry
// their padding space, as in "fmt ".
bool is(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

WavHeader invalid(WavHeader header, std::string problem) {
    header.verdict = WavHeader::Verdict::Invalid;
    header.problem = std::move(problem);
    return header;
}

// "0x", four digits and the terminator take 7 of the 8 chars, as a 16-bit tag has no more digits.
std::string tagName(std::uint16_t tag) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", tag);
    return text;
}

// The block align a sample layout of whole bytes requires.
bool alignedTo(const WavHeader& h) { return h.blockAlign == h.channels * (h.bitsPerSample / 8); }

// Empty when the encoding's sample size and block align agree.
std::string layoutProblem(const WavHeader& h) {
    const std::string bits = std::to_string(h.bitsPerSample) + " bits per sample";
    const std::string align = "block align " + std::to_string(h.blockAlign);
    switch (h.encoding) {
        case kPcm:
            if (h.bitsPerSample != 8 && h.bitsPerSample != 16 && h.bitsPerSample != 24 && h.bitsPerSample != 32)
                return "PCM with " + bits;
            // Stereo at 16 bits needs 2 x (16 / 8) = 4; a block align of 2 is refused.
            return alignedTo(h) ? "" : "PCM with " + align + " for " + std::to_string(h.channels) + " x " + bits;
        case kFloat:
            if (h.bitsPerSample != 32 && h.bitsPerSample != 64) return "float with " + bits;
            return alignedTo(h) ? "" : "float with " + align + " for " + std::to_string(h.channels) + " x " + bits;
        case kALaw:
        case kMuLaw:
            if (h.bitsPerSample != 8) return "A-law or mu-law with " + bits;
            return alignedTo(h) ? "" : "A-law or mu-law with " + align;
        case kMsAdpcm:
            if (h.bitsPerSample != 4) return "MS ADPCM with " + bits;
            // Compressed blocks may have many lengths, so only the lower bound is tested: each
            // channel's preamble takes 7 bytes, which makes 14 for stereo.
            return h.blockAlign >= 7 * h.channels ? "" : "MS ADPCM with " + align;
        case kImaAdpcm:
            if (h.bitsPerSample != 3 && h.bitsPerSample != 4) return "IMA ADPCM with " + bits;
            return h.blockAlign >= 4 * h.channels ? "" : "IMA ADPCM with " + align;
        default: return "encoding " + tagName(h.encoding) + " is not supported";
    }
}

// `size` is the chunk's declared length, and the caller guarantees that many readable bytes at
// `fmt`.
WavHeader readFmt(const std::uint8_t* fmt, std::size_t size) {
    WavHeader h;
    if (size < kFmtSize) return invalid(h, "fmt chunk of " + std::to_string(size) + " bytes");
    h.encoding = static_cast<std::uint16_t>(le16(fmt));
    h.channels = static_cast<int>(le16(fmt + 2));
    h.sampleRate = le32(fmt + 4);
    h.blockAlign = static_cast<int>(le16(fmt + 12));
    h.bitsPerSample = static_cast<int>(le16(fmt + 14));
    // Must come before the layout test: with 0 channels a block align of 0 would satisfy
    // alignedTo.
    if (h.channels < 1 || h.channels > WavHeader::kMaxChannels)
        return invalid(h, std::to_string(h.channels) + " channels (1 to " + std::to_string(WavHeader::kMaxChannels) +
                              " are played)");
    if (h.sampleRate < WavHeader::kMinSampleRate || h.sampleRate > WavHeader::kMaxSampleRate)
        return invalid(h, "sample rate " + std::to_string(h.sampleRate) + " Hz (" +
                              std::to_string(WavHeader::kMinSampleRate) + " to " +
                              std::to_string(WavHeader::kMaxSampleRate) + " are played)");
    // The real tag opens the sub-format field at offset 24. It replaces the extensible one, so
    // layoutProblem judges the file like a plain PCM or float one. 24 valid bits in a 32-bit
    // sample pass; 32 in a 24-bit sample do not.
    if (h.encoding == kExtensible) {
        if (size < kExtensibleFmtSize) return invalid(h, "extensible fmt chunk of " + std::to_string(size) + " bytes");
        const int validBits = static_cast<int>(le16(fmt + 18));
        h.encoding = static_cast<std::uint16_t>(le16(fmt + 24));
        if (h.encoding != kPcm && h.encoding != kFloat) return invalid(h, "extensible form of encoding " + tagName(h.encoding) + " is not supported");
        if (validBits > h.bitsPerSample)
            return invalid(h, std::to_string(validBits) + " valid bits in a sample of " +
                                  std::to_string(h.bitsPerSample));
    }
    const std::string problem = layoutProblem(h);
    if (!problem.empty()) return invalid(h, problem);
    h.verdict = WavHeader::Verdict::Valid;
    return h;
}

}  // namespace

WavHeader checkWavHeader(const std::uint8_t* bytes, std::size_t size) {
    WavHeader none;
    if (!bytes || size < 12 || !(is(bytes, "RIFF") || is(bytes, "RF64")) || !is(bytes + 8, "WAVE")) return none;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* chunk = bytes + at;
        // The length leaves out the 8 bytes of the chunk's own header. A 5-byte chunk at offset 12
        // puts the next one at 12 + 8 + 5 + 1 = 26.
        const std::size_t length = le32(chunk + 4);
        if (is(chunk, "data")) return invalid(none, "data chunk before the fmt chunk");
        if (is(chunk, "fmt ")) {
            // The loop condition ensures at + 8 <= size, so this subtraction cannot wrap.
            if (length > size - at - 8) return invalid(none, "fmt chunk cut short");
            return readFmt(chunk + 8, length);
        }
        // Chunks are padded to an even length.
        at += 8 + length + (length & 1);
    }
    // Also reached when a chunk before fmt runs past the given bytes, so a caller passing too
    // short a start of the file gets Invalid.
    return invalid(none, "no fmt chunk in the first " + std::to_string(size) + " bytes");
}

}  // namespace stage
