/*
 * Builds sounds sample by sample from decaying sines and filtered noise, then writes them as WAV
 * or MP3 bytes. An effect method creates a Signal of fixed length, has the helpers mix layers into
 * it at offsets in seconds, then adds the room where one is used, fades the edges where needed and
 * normalises. That order matters: the room raises the level and fills the tail, so the fade and
 * the final level come after it. Layers that need random values draw them in turn from the
 * method's one seeded Random, so adding or moving such a layer changes the ones after it.
 */
#include "SoundEffects.h"

#include <cmath>
#include <numbers>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "AudioEncoders.h"
#include "Random.h"

namespace assetgen {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr int EFFECT_KBPS = 96;

// One chip striking another: a few inharmonic ringing partials and a short noisy click.
Signal chipClick(Random& rng, double brightness = 1.0, double ring = 1.0) {
    // The length grows with ring so that the slowest partial has nearly died at the cut: with ring
    // 1 it is 0.11 s, and a 0.03 s decay is then down to about 2.6 percent.
    Signal s(0.09 * ring + 0.02);
    const int partials = 3;
    double freqs[partials], decays[partials], amps[partials];
    for (int p = 0; p < partials; ++p) {
        // On top of their random pitch the partials are spread by 1, 1.37 and 1.74. The highest
        // possible is 5200 * 1.74, about 9050 Hz, or 14500 Hz at brightness 1.6; it has to stay
        // below half of Signal::RATE or it folds back to a wrong pitch.
        freqs[p] = rng.range(2400, 5200) * brightness * (1 + p * 0.37);
        decays[p] = rng.range(0.012, 0.03) * ring;
        amps[p] = rng.range(0.4, 1.0) / (1 + p);
    }
    Biquad hp = Biquad::highPass(3000, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        double v = 0;
        for (int p = 0; p < partials; ++p) v += amps[p] * std::exp(-t / decays[p]) * std::sin(TWO_PI * freqs[p] * t);
        v += hp.process(static_cast<float>(rng.signedUnit())) * std::exp(-t / 0.003) * 0.8;
        s[i] = static_cast<float>(v);
    }
    return s;
}

// A burst of chip clicks spread over `spread` seconds, denser at the start.
void chipCluster(Signal& out, Random& rng, double at, int count, double spread, float gain, double brightness = 1.0) {
    for (int k = 0; k < count; ++k) {
        const double u = rng.unit();
        // Squaring u crowds the clicks towards the start: u = 0.5 lands at a quarter of the
        // spread, 0.14 s for a spread of 0.55 s.
        const double when = at + spread * u * u;
        const float g = gain * static_cast<float>(rng.range(0.45, 1.0) * (1.0 - 0.5 * u));
        out.mix(chipClick(rng, brightness), when, g);
    }
}

// Filtered noise with a given envelope function of time.
template <class Envelope>
void noiseBurst(Signal& out, Random& rng, double at, double length, Biquad filter, Envelope env, float gain) {
    Signal s(length);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        // The envelope comes after the filter, so it shapes the filter's own ringing too. The
        // filter was passed by value, so this burst does not advance the caller's copy.
        s[i] = filter.process(static_cast<float>(rng.signedUnit())) * static_cast<float>(env(t)) * gain;
    }
    out.mix(s, at);
}

// A sine tone with exponential decay and an optional downward pitch glide.
void tone(Signal& out, double at, double length, double freq, double decay, float gain, double glideTo = 0) {
    Signal s(length);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        // The pitch closes in on glideTo with a 30 ms time constant: from 120 to 48 Hz it is at
        // about 74.5 Hz after 30 ms. A glideTo of 0 keeps it steady.
        const double f = glideTo > 0 ? glideTo + (freq - glideTo) * std::exp(-t / 0.03) : freq;
        // The phase is summed step by step because f may change; sin(TWO_PI * f * t) would give a
        // wrong pitch during a glide.
        phase += TWO_PI * f / Signal::RATE;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / decay) * std::min(1.0, t / 0.002));
    }
    out.mix(s, at, gain);
}

// A soft brass-like note: harmonics with a short swell and a little vibrato.
void brassNote(Signal& out, double at, double length, double freq, float gain) {
    // The extra 0.3 s holds the release, which has fallen to about 2 percent by then.
    Signal s(length + 0.3);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        const double vib = 1 + 0.004 * std::sin(TWO_PI * 5.5 * t) * std::min(1.0, t / 0.3);
        phase += TWO_PI * freq * vib / Signal::RATE;
        double v = 0;
        // The harmonics are multiples of one phase, so they follow the vibrato together. Their
        // weights fall from 1 at h = 1 to 0.36 at h = 2 and 0.045 at h = 6.
        for (int h = 1; h <= 6; ++h) v += std::sin(phase * h) / (h * h * 0.6 + 0.4);
        const double attack = std::min(1.0, t / 0.025);
        const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.08);
        s[i] = static_cast<float>(v * attack * release * (0.85 + 0.15 * std::exp(-t / 0.1)));
    }
    out.mix(s, at, gain);
}

// A light room: a few feedback delays mixed back in.
void addRoom(Signal& s, float wet) {
    const double delays[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    // The delays read this copy; reading s would feed one delay's echoes into the next.
    Signal dry = s;
    for (double d : delays) {
        const std::size_t n = static_cast<std::size_t>(d * Signal::RATE);
        std::vector<float> buf(s.size(), 0.0f);
        // Echoes fade as 0.6, 0.36, 0.22 and so on. Running i upwards means buf[i - n] is already
        // filled. Echoes past the end of s are lost, so the caller's signal needs spare time at
        // its tail.
        for (std::size_t i = 0; i < s.size(); ++i) buf[i] = dry[i] + (i >= n ? buf[i - n] * 0.6f : 0.0f);
        // buf also contains the dry sound, so over the four delays the direct part grows to 1 +
        // wet times its level, 1.3 for a wet of 0.3.
        for (std::size_t i = 0; i < s.size(); ++i) s[i] += buf[i] * wet * 0.25f;
    }
}

}  // namespace

Signal SoundEffects::deal() {
    Random rng(101);
    Signal s(0.22);
    // The card leaving the deck: a bright swept hiss; then its soft landing.
    noiseBurst(s, rng, 0.0, 0.14, Biquad::bandPass(3800, 0.9), [](double t) { return std::min(1.0, t / 0.006) * std::exp(-t / 0.045); }, 0.9f);
    // The landing starts when the hiss has decayed to about 8 percent, so the two are heard apart.
    noiseBurst(s, rng, 0.115, 0.08, Biquad::lowPass(1800, 0.8), [](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / 0.012); }, 1.0f);
    tone(s, 0.115, 0.06, 180, 0.015, 0.35f);
    s.fadeEdges(0.001, 0.02);
    s.normalise(0.7f);
    return s;
}

Signal SoundEffects::click() {
    Random rng(102);
    Signal s(0.06);
    tone(s, 0.0, 0.05, 1750, 0.007, 0.8f);
    tone(s, 0.0, 0.05, 3500, 0.004, 0.3f);
    noiseBurst(s, rng, 0.0, 0.01, Biquad::highPass(4000, 0.7), [](double t) { return std::exp(-t / 0.0015); }, 0.6f);
    s.fadeEdges(0.0005, 0.01);
    s.normalise(0.55f);
    return s;
}

Signal SoundEffects::tick() {
    Random rng(103);
    Signal s(0.08);
    // A woodblock: two resonances and a knock.
    tone(s, 0.0, 0.07, 1150, 0.018, 0.9f);
    tone(s, 0.0, 0.07, 2630, 0.008, 0.45f);
    noiseBurst(s, rng, 0.0, 0.01, Biquad::bandPass(2000, 1.2), [](double t) { return std::exp(-t / 0.002); }, 0.7f);
    s.fadeEdges(0.0005, 0.01);
    s.normalise(0.6f);
    return s;
}

Signal SoundEffects::chipsWin() {
    Random rng(104);
    Signal s(0.95);
    // The latest click starts by 0.55 s and lasts 0.11 s, which leaves about 0.29 s for the room
    // and the fade.
    chipCluster(s, rng, 0.0, 18, 0.55, 0.8f);
    chipCluster(s, rng, 0.05, 8, 0.3, 0.5f, 0.8);
    addRoom(s, 0.3f);
    s.fadeEdges(0.001, 0.1);
    s.normalise(0.8f);
    return s;
}

Signal SoundEffects::fanfare() {
    Signal s(2.0);
    // Rising arpeggio, then the held chord, with a shimmer on top.
    const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
    // Each note holds 0.12 s but the next starts after 0.11 s, so they join without a gap.
    for (int i = 0; i < 4; ++i) brassNote(s, i * 0.11, 0.12, notes[i], 0.35f);
    for (int i = 0; i < 4; ++i) brassNote(s, 0.46, 0.95, notes[i] * (i == 3 ? 1.0 : 1.0), 0.22f);
    brassNote(s, 0.46, 0.95, 261.63, 0.18f);
    Random rng(105);
    for (int k = 0; k < 10; ++k) tone(s, 0.46 + k * 0.07, 0.4, rng.range(2200, 4200), 0.12, 0.05f);
    addRoom(s, 0.5f);
    s.fadeEdges(0.002, 0.25);
    s.normalise(0.8f);
    return s;
}

Signal SoundEffects::allIn() {
    Random rng(106);
    Signal s(1.2);
    // A heavy push: a low thump and whoosh, then a long avalanche of chips.
    tone(s, 0.0, 0.35, 120, 0.09, 0.9f, 48);
    // Half a sine over the burst's own 0.45 s starts and ends at zero; changing one length means
    // changing the other.
    noiseBurst(s, rng, 0.0, 0.45, Biquad::lowPass(700, 0.7), [](double t) { return std::sin(std::numbers::pi * std::min(1.0, t / 0.45)); }, 0.5f);
    chipCluster(s, rng, 0.08, 34, 0.75, 0.7f);
    chipCluster(s, rng, 0.1, 14, 0.5, 0.45f, 0.75);
    addRoom(s, 0.35f);
    s.fadeEdges(0.001, 0.15);
    s.normalise(0.85f);
    return s;
}

Signal SoundEffects::bet() {
    Random rng(107);
    Signal s(0.45);
    chipCluster(s, rng, 0.0, 6, 0.18, 0.8f);
    addRoom(s, 0.2f);
    s.fadeEdges(0.001, 0.06);
    s.normalise(0.75f);
    return s;
}

Signal SoundEffects::fold() {
    Random rng(108);
    Signal s(0.36);
    // A swish: noise through a band sweeping upwards, swelling and fading.
    Biquad bp = Biquad::bandPass(700, 1.4);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        const double u = t / s.seconds();
        // The centre climbs from 700 Hz towards 3300 Hz and passes 2000 Hz halfway, where the
        // envelope peaks.
        bp.setBandPass(700 + 2600 * u, 1.4);
        s[i] = bp.process(static_cast<float>(rng.signedUnit())) * static_cast<float>(std::pow(std::sin(std::numbers::pi * u), 2.0));
    }
    // No edge fade is needed first: the squared sine already brings both ends to zero.
    s.normalise(0.55f);
    return s;
}

Signal SoundEffects::raise() {
    Random rng(109);
    Signal s(0.75);
    // Two stacks set down one after the other.
    chipCluster(s, rng, 0.0, 8, 0.16, 0.8f);
    chipCluster(s, rng, 0.26, 10, 0.2, 0.9f);
    addRoom(s, 0.25f);
    s.fadeEdges(0.001, 0.08);
    s.normalise(0.8f);
    return s;
}

Signal SoundEffects::warning() {
    Signal s(0.5);
    // Two falling beeps with odd harmonics (a softened square).
    const double freqs[2] = {880, 660};
    // Harmonics 1, 3, 5 and 7 at strength 1/h are the first terms of a square wave. The second
    // beep starts 20 ms after the first ends.
    for (int b = 0; b < 2; ++b)
        for (int h = 1; h <= 7; h += 2) tone(s, b * 0.2, 0.18, freqs[b] * h, 0.08, 0.5f / h);
    s.fadeEdges(0.002, 0.05);
    s.normalise(0.6f);
    return s;
}

Signal SoundEffects::coinShake() {
    Random rng(110);
    Signal s(1.4);
    // Coins shaken three times in a hand: bright, longer-ringing clinks in each shake.
    for (int shake = 0; shake < 3; ++shake) {
        const double at = shake * 0.32;
        for (int k = 0; k < 16; ++k) {
            // Clinks start within 0.22 s of their shake and shakes are 0.32 s apart, so three
            // groups stay audible although the 0.29 s rings overlap.
            const double when = at + rng.range(0.0, 0.22);
            s.mix(chipClick(rng, 1.6, 3.0), when, static_cast<float>(rng.range(0.3, 0.8)));
        }
        Biquad hp = Biquad::highPass(5000, 0.7);
        noiseBurst(s, rng, at, 0.25, hp, [](double t) { return std::sin(std::numbers::pi * std::min(1.0, t / 0.25)); }, 0.12f);
    }
    addRoom(s, 0.3f);
    s.fadeEdges(0.001, 0.2);
    s.normalise(0.8f);
    return s;
}

void SoundEffects::writeAll(AssetWriter& out) {
    out.writeBytes(assets::SOUNDS.deal, AudioEncoders::wav(deal()));
    out.writeBytes(assets::SOUNDS.click, AudioEncoders::wav(click()));
    out.writeBytes(assets::SOUNDS.timer, AudioEncoders::wav(tick()));
    out.writeBytes(assets::SOUNDS.win, AudioEncoders::wav(chipsWin()));
    out.writeBytes(assets::SOUNDS.newLevel, AudioEncoders::wav(fanfare()));
    out.writeBytes(assets::SOUNDS.allIn, AudioEncoders::wav(allIn()));
    out.writeBytes(assets::SOUNDS.fold, AudioEncoders::wav(fold()));
    out.writeBytes(assets::SOUNDS.raise, AudioEncoders::wav(raise()));
    out.writeBytes(assets::SOUNDS.warning, AudioEncoders::wav(warning()));
    const struct {
        const char* path;
        Signal sound;
    } mp3s[] = {{assets::SOUNDS.bet, bet()}, {assets::SOUNDS.bonus, coinShake()}};
    for (const auto& m : mp3s) {
        const std::vector<std::uint8_t> bytes = AudioEncoders::mp3(m.sound, nullptr, EFFECT_KBPS);
        // An empty result means the encoding failed. It is recorded and the loop goes on, so the
        // other sound is still written.
        if (bytes.empty())
            out.fail(std::string("cannot encode ") + m.path);
        else
            out.writeBytes(m.path, bytes);
    }
}

}  // namespace assetgen
