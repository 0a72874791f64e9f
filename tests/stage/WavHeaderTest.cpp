/*
 * Builds small WAV files byte by byte in memory and checks how stage::checkWavHeader judges them.
 * A Fmt describes the format, fmtChunk turns it into a chunk, and wav wraps chunks in a container
 * with a short data chunk at the end. The first test runs a table of such files, some cut short or
 * patched by hand, and compares verdict and reason; the second checks the fields read from one
 * valid file. The builders do not check their input, so a row can hold contradictory values on
 * purpose.
 */
#include "stage/services/WavHeader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Verdict = stage::WavHeader::Verdict;

// WAV numbers are little-endian, so the low byte goes first. The casts keep just the low 16 bits
// of v: 44100 (0xAC44) becomes 44 AC.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Writes four characters and no terminator, so a three-letter id needs its trailing space, as in
// "fmt ".
void putId(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(id[i]));
}

// The defaults agree with each other: 2 channels of 16 bits make a block of 4 bytes. Nothing
// recalculates blockAlign, so a row that changes channels or bits must set it too, as nine
// channels do with 9 * 2 = 18, unless the mismatch is the point.
struct Fmt {
    std::uint16_t tag = 1;
    std::uint16_t channels = 2;
    std::uint32_t rate = 44100;
    std::uint16_t blockAlign = 4;
    std::uint16_t bits = 16;
    // The extensible form: valid bits and the sub-format's tag.
    bool extensible = false;
    std::uint16_t validBits = 16;
    std::uint16_t subTag = 1;
};

Bytes fmtChunk(const Fmt& f) {
    Bytes b;
    putId(b, "fmt ");
    // The fields up to bits take 16 bytes; the extensible form adds a 2-byte length and the 22
    // bytes it counts, 40 in all. The 8 bytes of id and size are not included.
    put32(b, f.extensible ? 40 : 16);
    // 0xFFFE marks the extensible form; f.tag is then not written, and the encoding is carried by
    // subTag.
    put16(b, f.extensible ? 0xFFFE : f.tag);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * f.blockAlign);
    put16(b, f.blockAlign);
    put16(b, f.bits);
    if (f.extensible) {
        put16(b, 22);
        put16(b, f.validBits);
        put32(b, 3);  // channel mask
        put16(b, f.subTag);
        // The sub-format is a 16-byte GUID: subTag fills its first two bytes and this fixed tail
        // the other 14. With valid bits and mask that makes 2 + 4 + 16 = 22.
        const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        for (std::uint8_t byte : guidTail) b.push_back(byte);
    }
    return b;
}

// RIFF, WAVE, the chunks given, then four bytes of data.
Bytes wav(const std::vector<Bytes>& chunks, const char* riff = "RIFF", const char* type = "WAVE") {
    Bytes body;
    putId(body, type);
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    putId(body, "data");
    put32(body, 4);
    put32(body, 0);
    Bytes out;
    putId(out, riff);
    // The RIFF size counts what follows this field, including the type: with one 16-byte fmt
    // chunk, 4 + 24 + 12 = 40, in a file of 48 bytes.
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes wav(const Fmt& f) { return wav({fmtChunk(f)}); }

// The size says 3 while 4 bytes follow, so a reader has to skip 8 + 4 bytes; skipping 11 would
// land on the pad byte and miss the next id.
Bytes oddChunk() {
    Bytes b;
    putId(b, "LIST");
    put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // padded to even
    return b;
}

struct WavCase {
    const char* what;
    Bytes bytes;
    Verdict verdict;
    const char* problem = "";  // part of the reason for Invalid
};

TEST(WavHeader, AcceptsPlayableFormatsAndRefusesTheRestWithAReason) {
    Fmt mono8{.tag = 1, .channels = 1, .rate = 8000, .blockAlign = 1, .bits = 8};
    // Later rows cut this 48-byte file: 30 bytes end 10 bytes into the fmt body, 12 keep just the
    // RIFF header, and 11 fall one short of it.
    const Bytes good = wav(Fmt{});
    const WavCase cases[] = {
        {"PCM 16-bit stereo", good, Verdict::Valid},
        {"PCM 8-bit mono at 8 kHz", wav(mono8), Verdict::Valid},
        {"PCM 24-bit, 8 channels at 384 kHz", wav(Fmt{.channels = 8, .rate = 384000, .blockAlign = 24, .bits = 24}),
         Verdict::Valid},
        {"float 32-bit", wav(Fmt{.tag = 3, .channels = 2, .blockAlign = 8, .bits = 32}), Verdict::Valid},
        {"mu-law", wav(Fmt{.tag = 7, .channels = 1, .blockAlign = 1, .bits = 8}), Verdict::Valid},
        {"MS ADPCM", wav(Fmt{.tag = 2, .channels = 2, .blockAlign = 1024, .bits = 4}), Verdict::Valid},
        {"IMA ADPCM", wav(Fmt{.tag = 0x11, .channels = 1, .blockAlign = 256, .bits = 4}), Verdict::Valid},
        {"extensible PCM", wav(Fmt{.blockAlign = 6, .bits = 24, .extensible = true, .validBits = 20}), Verdict::Valid},
        {"fmt after an odd-sized chunk", wav({oddChunk(), fmtChunk(Fmt{})}), Verdict::Valid},
        {"RF64 container", wav({fmtChunk(Fmt{})}, "RF64"), Verdict::Valid},

        {"no channels", wav(Fmt{.channels = 0, .blockAlign = 0}), Verdict::Invalid, "0 channels"},
        {"nine channels", wav(Fmt{.channels = 9, .blockAlign = 18}), Verdict::Invalid, "9 channels"},
        {"no sample rate", wav(Fmt{.rate = 0}), Verdict::Invalid, "sample rate 0 Hz"},
        {"sample rate too high", wav(Fmt{.rate = 4000000}), Verdict::Invalid, "sample rate 4000000 Hz"},
        {"PCM 12-bit", wav(Fmt{.blockAlign = 4, .bits = 12}), Verdict::Invalid, "12 bits per sample"},
        {"PCM without bits", wav(Fmt{.blockAlign = 0, .bits = 0}), Verdict::Invalid, "0 bits per sample"},
        {"PCM block align 0", wav(Fmt{.blockAlign = 0}), Verdict::Invalid, "block align 0"},
        {"PCM block align of mono in stereo", wav(Fmt{.blockAlign = 2}), Verdict::Invalid, "block align 2"},
        {"float 16-bit", wav(Fmt{.tag = 3, .blockAlign = 4, .bits = 16}), Verdict::Invalid, "16 bits per sample"},
        {"MS ADPCM block too small", wav(Fmt{.tag = 2, .channels = 2, .blockAlign = 13, .bits = 4}), Verdict::Invalid,
         "block align 13"},
        {"IMA ADPCM without block align", wav(Fmt{.tag = 0x11, .channels = 1, .blockAlign = 0, .bits = 4}),
         Verdict::Invalid, "block align 0"},
        {"MP3 inside WAV", wav(Fmt{.tag = 0x55}), Verdict::Invalid, "encoding 0x0055"},
        {"extensible with more valid bits than the sample", wav(Fmt{.extensible = true, .validBits = 24}),
         Verdict::Invalid, "24 valid bits"},
        {"extensible ADPCM", wav(Fmt{.tag = 2, .blockAlign = 1024, .bits = 4, .extensible = true, .validBits = 4,
                                     .subTag = 2}),
         Verdict::Invalid, "extensible form of encoding 0x0002"},
        {"fmt chunk too short", [] {
             Bytes f = fmtChunk(Fmt{});
             // The low byte of the size sits at offset 4, after the id. The body is cut to match,
             // which drops bits, so the chunk agrees with its size and is merely too short.
             f[4] = 14;
             f.resize(8 + 14);
             return wav({f});
         }(),
         Verdict::Invalid, "fmt chunk of 14 bytes"},
        {"data before fmt", [] {
             Bytes b;
             putId(b, "RIFF");
             // The RIFF size promises more than the 20 bytes built here; the expected reason is
             // still the chunk order.
             put32(b, 100);
             putId(b, "WAVE");
             putId(b, "data");
             put32(b, 0);
             return b;
         }(),
         Verdict::Invalid, "data chunk before"},
        {"fmt cut off by the end of the bytes", Bytes(good.begin(), good.begin() + 30), Verdict::Invalid, "cut short"},
        {"no fmt chunk within the bytes", wav({oddChunk()}), Verdict::Invalid, "data chunk before"},
        {"only the RIFF header", Bytes(good.begin(), good.begin() + 12), Verdict::Invalid, "no fmt chunk"},

        {"an MP3 file", Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Verdict::NotWav},
        {"a RIFF file of another kind", wav({}, "RIFF", "WEBP"), Verdict::NotWav},
        {"shorter than a RIFF header", Bytes(good.begin(), good.begin() + 11), Verdict::NotWav},
        {"empty", Bytes{}, Verdict::NotWav},
    };
    for (const WavCase& c : cases) {
        const stage::WavHeader h = stage::checkWavHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(h.verdict, c.verdict) << c.what << ": " << h.problem;
        // The reason only has to contain the row's text, so the wording around it may change.
        // Valid and NotWav rows must come back with no reason at all.
        if (c.verdict == Verdict::Invalid) EXPECT_NE(h.problem.find(c.problem), std::string::npos) << c.what << ": " << h.problem;
        else EXPECT_TRUE(h.problem.empty()) << c.what << ": " << h.problem;
    }
}

TEST(WavHeader, ReportsTheFormatItRead) {
    const Bytes bytes = wav(Fmt{.channels = 1, .rate = 22050, .blockAlign = 2, .bits = 16});
    const stage::WavHeader h = stage::checkWavHeader(bytes.data(), bytes.size());
    ASSERT_EQ(h.verdict, Verdict::Valid) << h.problem;
    EXPECT_EQ(h.encoding, 1);
    EXPECT_EQ(h.channels, 1);
    EXPECT_EQ(h.sampleRate, 22050u);
    EXPECT_EQ(h.bitsPerSample, 16);
    EXPECT_EQ(h.blockAlign, 2);
    // A size of 44 is past the 12-byte header, so the length alone would not turn this down; the
    // null pointer must be noticed before a byte is read.
    EXPECT_EQ(stage::checkWavHeader(nullptr, 44).verdict, Verdict::NotWav);
}

}  // namespace
