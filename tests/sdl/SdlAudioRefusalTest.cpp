// The SDL audio backend refuses WAV files whose header the mixer cannot play safely (no
// channels crashed it with a division by zero), for effects and music alike, with one
// log line per file, and still plays a good file.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "stage/base/Log.h"
#include "stage/sdl/SdlAudioBackend.h"

namespace {

// The defaults form a playable header: mono, 16 bits, 22050 Hz, and a block of 1 channel times 2
// bytes. A test case overrides only the fields it wants broken.
struct WavFields {
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t blockAlign = 2;
    std::uint16_t bits = 16;
};

// A PCM WAV file of `bytes` bytes of silence with the header fields given.
void writeWav(const std::filesystem::path& path, const WavFields& f, std::uint32_t bytes = 4410) {
    // The integers below are written straight from memory, which gives a valid file only on a
    // little-endian machine, because RIFF numbers are little-endian.
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, so 4410 bytes of
    // data give 4446.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(f.channels);
    u32(f.rate);
    // Derived from the fields given, so a zero rate or block align makes the byte rate 0 as well.
    u32(f.rate * f.blockAlign);
    u16(f.blockAlign);
    u16(f.bits);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> zeros(bytes, 0);
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// One broken header, with the text its log line must contain besides the file name.
struct RefusalCase {
    const char* file;
    WavFields fields;
    const char* reason;  // in the log line
};

TEST(SdlAudioRefusalTest, BrokenWavHeadersAreRefusedForEffectsAndMusicWithOneLine) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdltest::TempAssets assets;
    const RefusalCase cases[] = {
        {"no_channels.wav", {.channels = 0, .blockAlign = 0}, "0 channels"},
        {"no_rate.wav", {.rate = 0}, "sample rate 0 Hz"},
        {"no_block.wav", {.blockAlign = 0}, "block align 0"},
        {"no_bits.wav", {.blockAlign = 2, .bits = 0}, "0 bits per sample"},
    };
    for (const RefusalCase& c : cases) writeWav(assets.root() / c.file, c.fields);
    writeWav(assets.root() / "good.wav", {});

    std::vector<std::string> lines;
    stage::LogSink previous = stage::setLogSink(
        [&lines](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    {
        // The backend lives in an inner block so that it is destroyed while the test's sink and
        // `lines` still exist.
        stage::SdlAudioBackend audio;
        ASSERT_TRUE(audio.isOpen());
        for (const RefusalCase& c : cases) {
            lines.clear();
            audio.playEffect(c.file, 1.0f);
            audio.playEffect(c.file, 1.0f);
            ASSERT_EQ(lines.size(), 1u) << c.file << ": an effect is refused once";
            EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];

            // A good track goes first, so that the missing music afterwards shows the refused file
            // took its place. Clearing also means the music refusal must log its own line,
            // although the same file was already logged as an effect.
            lines.clear();
            audio.playMusic("good.wav", true, 1.0f);
            ASSERT_TRUE(audio.hasMusic());
            audio.playMusic(c.file, true, 1.0f);
            EXPECT_FALSE(audio.hasMusic()) << c.file << ": the refused track replaces the old one with silence";
            ASSERT_EQ(lines.size(), 1u) << c.file;
            EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
            // Neither call has a track to act on here; they only have to return.
            audio.resumeMusic();
            audio.pauseMusic();
        }
        lines.clear();
        audio.playEffect("good.wav", 1.0f);
        audio.playMusic("good.wav", false, 1.0f);
        EXPECT_TRUE(audio.hasMusic());
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty vector.
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
    stage::setLogSink(std::move(previous));
}

}  // namespace
