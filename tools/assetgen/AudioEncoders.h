#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

class Signal;

// File images of sounds: 16-bit PCM WAV, and MP3 through LAME (constant bit rate, no
// tag frames, so the bytes depend on the samples only).
class AudioEncoders {
public:
    static std::vector<std::uint8_t> wav(const Signal& mono);
    // Stereo when right is given. Empty on an encoder failure.
    static std::vector<std::uint8_t> mp3(const Signal& left, const Signal* right, int kbps);
};

}  // namespace assetgen
