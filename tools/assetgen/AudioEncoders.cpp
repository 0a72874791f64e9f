/*
 * Turns float samples into complete 16-bit sound files in memory: a WAV assembled field by field,
 * or an MP3 encoded by LAME. Both go through toPcm, so they clip and round alike.
 */
#include "AudioEncoders.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace assetgen {

namespace {

// Clamping comes before the scaling because a louder sample would not fit 16 bits. 1.0 gives 32767
// and -1.0 gives -32767, so -32768 does not occur.
std::int16_t toPcm(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

// Low byte first, as RIFF requires: 0x1234 is stored as 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> AudioEncoders::wav(const Signal& mono) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
    // header, then the samples.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, Signal::RATE);
    put32(out, Signal::RATE * 2);
    // Bytes per sample frame, then bits per sample.
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (std::size_t i = 0; i < mono.size(); ++i) put16(out, static_cast<std::uint16_t>(toPcm(mono[i])));
    return out;
}

std::vector<std::uint8_t> AudioEncoders::mp3(const Signal& left, const Signal* right, int kbps) {
    lame_global_flags* lame = lame_init();
    if (!lame) return {};
    lame_set_in_samplerate(lame, Signal::RATE);
    lame_set_out_samplerate(lame, Signal::RATE);
    lame_set_num_channels(lame, right ? 2 : 1);
    lame_set_mode(lame, right ? JOINT_STEREO : MONO);
    lame_set_brate(lame, kbps);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return {};
    }
    const std::size_t n = left.size();
    std::vector<std::int16_t> l(n), r(n);
    for (std::size_t i = 0; i < n; ++i) {
        l[i] = toPcm(left[i]);
        // The loop runs over the length of left, so right must have at least as many samples.
        r[i] = toPcm(right ? (*right)[i] : left[i]);
    }
    // LAME's worst case for one encode call is 1.25 n + 7200 bytes; the second 7200 is room for
    // the flush. For n = 1000 that makes 15650.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(1.25 * n + 7200) + 7200);
    const int written = lame_encode_buffer(lame, l.data(), r.data(), static_cast<int>(n), out.data(), static_cast<int>(out.size()));
    if (written < 0) {
        lame_close(lame);
        return {};
    }
    // The encoder still holds buffered frames, so they are appended after the first part before
    // the encoder is closed.
    const int flushed = lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
    lame_close(lame);
    if (flushed < 0) return {};
    out.resize(static_cast<std::size_t>(written + flushed));
    return out;
}

}  // namespace assetgen
