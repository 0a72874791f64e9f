#pragma once
// Checks the header of a RIFF/WAVE file before a mixer is given it: a file that declares
// no channels, no sample rate or an impossible block layout makes decoders divide by zero
// or read far past their buffers, so it is refused here with the reason in words.
//
// Accepted: the "RIFF" (or "RF64") container of type "WAVE" whose "fmt " chunk comes
// before "data" and within the bytes given, declaring 1..kMaxChannels channels, a sample
// rate of kMinSampleRate..kMaxSampleRate, and one of these encodings with its sample
// sizes and a block align that matches them:
//   PCM 8/16/24/32 bits, IEEE float 32/64 bits, A-law and mu-law 8 bits (block align =
//   channels x bytes per sample); MS ADPCM 4 bits (block align at least 7 per channel);
//   IMA ADPCM 3 or 4 bits (at least 4 per channel); the extensible form of PCM or float,
//   whose valid bits must not exceed the container's.
// Files that do not start with a RIFF/WAVE header are not WAV files and pass unchecked.

#include <cstddef>
#include <cstdint>
#include <string>

namespace stage {

struct WavHeader {
    enum class Verdict { NotWav, Valid, Invalid };

    static constexpr int kMaxChannels = 8;
    static constexpr std::uint32_t kMinSampleRate = 1000;
    static constexpr std::uint32_t kMaxSampleRate = 384000;

    Verdict verdict = Verdict::NotWav;
    std::string problem;  // for Invalid: one line
    // Read from the fmt chunk (for Valid; as far as read for Invalid). `encoding` is the
    // format tag, the sub-format's for the extensible form.
    std::uint16_t encoding = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

// `bytes` may be only the start of the file, as long as the fmt chunk lies within them.
WavHeader checkWavHeader(const std::uint8_t* bytes, std::size_t size);

}  // namespace stage
