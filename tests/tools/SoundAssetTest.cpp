// The sounds: WAV effects are 16-bit PCM with consistent headers, MP3s start with a frame,
// and SDL_mixer (on the dummy audio driver) decodes every one to a sound that is heard.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "AssetTree.h"

namespace {

// decode() divides by these, so its seconds are right only for a mixer running with this rate and
// channel count.
constexpr int OUTPUT_RATE = 44100, OUTPUT_CHANNELS = 2;

// The top byte is widened before the shift so that 0x80 and above cannot run into the sign bit of
// int. Bytes 24 08 00 00 (hex) give 36 + 2048 = 2084. The caller makes sure that at + 3 is inside
// the buffer.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a short string.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class SoundAssetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL picks its audio driver during SDL_Init, so the variable has to be set before it.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (opened) Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // Seconds and peak (0..1) of a decoded sound; seconds is 0 when it does not decode.
    static std::pair<double, double> decode(const std::string& entry) {
        Mix_Chunk* chunk = Mix_LoadWAV((AssetTree::root() / entry).string().c_str());
        if (!chunk) return {0.0, 0.0};
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        // Counts the samples of both channels together: 88200 of them are one second.
        const std::size_t n = chunk->alen / sizeof(Sint16);
        int peak = 0;
        // Widening to int lets -32768 become 32768, which gives a peak of exactly 1.0.
        for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        const double seconds = static_cast<double>(n) / OUTPUT_CHANNELS / OUTPUT_RATE;
        Mix_FreeChunk(chunk);
        return {seconds, peak / 32768.0};
    }

    static bool opened;
};

bool SoundAssetTest::opened = false;

TEST_F(SoundAssetTest, EverySoundDecodesAndIsHeard) {
    ASSERT_TRUE(opened) << Mix_GetError();
    int sounds = 0;
    for (const std::string& entry : AssetTree::readManifest(AssetTree::root())) {
        const bool wav = endsWith(entry, ".wav"), mp3 = endsWith(entry, ".mp3");
        if (!wav && !mp3) continue;
        ++sounds;
        SCOPED_TRACE(entry);
        const std::vector<unsigned char> bytes = AssetTree::readBytes(AssetTree::root() / entry);
        // The header checks read up to byte 43, so shorter files must stop here.
        ASSERT_GT(bytes.size(), 44u);
        if (wav) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
            EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
            // The RIFF size leaves out its own 8-byte start: a file of 1044 bytes stores 1036 here
            // and 1000 as its data size.
            EXPECT_EQ(le32(bytes, 4), bytes.size() - 8);
            EXPECT_EQ(le16(bytes, 20), 1) << "not PCM";
            EXPECT_EQ(le16(bytes, 34), 16) << "not 16-bit";
            // Holds only when the data chunk follows a 16-byte fmt chunk directly and ends the
            // file.
            EXPECT_EQ(le32(bytes, 40), bytes.size() - 44);
        } else {
            // An MPEG audio frame header (sync bits, layer III) right at the start: no tags.
            EXPECT_EQ(bytes[0], 0xFF);
            EXPECT_EQ(bytes[1] & 0xE0, 0xE0);
            // In 0xFB, for example, bits 1 and 2 read 01, the code for layer III.
            EXPECT_EQ((bytes[1] >> 1) & 0x3, 1) << "not layer III";
        }
        const auto [seconds, peak] = decode(entry);
        // A sound that fails to decode comes back as 0 seconds and is caught here.
        EXPECT_GT(seconds, 0.03) << Mix_GetError();
        EXPECT_LT(seconds, 30.5);
        EXPECT_GT(peak, 0.2) << "too quiet to hear";
    }
    // Adding or removing a sound in the manifest means changing this number.
    EXPECT_EQ(sounds, 12);
}

TEST_F(SoundAssetTest, MusicLoadsAsAShortLoop) {
    ASSERT_TRUE(opened) << Mix_GetError();
    Mix_Music* music = Mix_LoadMUS((AssetTree::root() / "sfx/bg.mp3").string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
    Mix_FreeMusic(music);
    // A Mix_Music gives no samples to measure, so the same file is decoded again as a chunk.
    const auto [seconds, peak] = decode("sfx/bg.mp3");
    EXPECT_GE(seconds, 20.0);
    EXPECT_LE(seconds, 30.5);
    EXPECT_LT(peak, 0.99) << "the music clips";
}

}  // namespace
