/*
 * Synthesises the game's looping background music and writes it as an MP3. render() walks through
 * the bars, turning the chord and melody tables into notes from small instrument functions, and
 * place() adds each note to a stereo mix that wraps at the end, so that tails carry on at the
 * start. Then come the room, a soft limit and the final level, in that order. One random generator
 * is shared by the velocities and the noise, so adding, removing or moving a draw changes all
 * later ones.
 */
#include "MusicLoop.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "AudioEncoders.h"
#include "Random.h"

namespace assetgen {

namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
// Written as n + SWING, the off-beat after beat n: 1 + SWING is 1.667 beats into the bar.
constexpr double SWING = 2.0 / 3.0;  // the off-beat eighth falls two thirds into the beat
constexpr int MUSIC_KBPS = 128;

struct Chord {
    int bass;         // MIDI note of the root
    int voicing[4];   // piano notes
};

// ii-V-I-vi, twice, the second time turning through Em9 and A7 back to the top.
constexpr Chord CHORDS[MusicLoop::BARS] = {
    {38, {53, 57, 60, 64}},  // Dm9
    {43, {53, 57, 59, 64}},  // G13
    {36, {52, 55, 59, 62}},  // Cmaj9
    {45, {55, 59, 60, 64}},  // Am9
    {38, {53, 57, 60, 64}},  // Dm9
    {43, {53, 57, 59, 64}},  // G13
    {40, {55, 59, 62, 66}},  // Em9
    {45, {55, 61, 64, 69}},  // A7
};

// One note of the tune: bar and beat count from 0, the pitch is a MIDI number and the length is in
// beats, not seconds.
struct MelodyNote {
    int bar;
    double beat;
    int note;
    double beats;
};

constexpr MelodyNote MELODY[] = {
    {0, 0.0, 69, 1.0}, {0, 1 + SWING, 72, 0.5}, {0, 2.0, 76, 1.5}, {0, 3 + SWING, 74, 0.5},
    {1, 0.0, 71, 1.5}, {1, 2.0, 69, 0.67},      {1, 2 + SWING, 67, 1.0},
    {2, 0.0, 71, 2.0}, {2, 2 + SWING, 74, 1.0},
    {3, 0.0, 72, 1.0}, {3, 1.0, 76, 2.5},
    {4, 0.0, 69, 1.0}, {4, 1 + SWING, 72, 0.5}, {4, 2.0, 77, 1.5}, {4, 3 + SWING, 76, 0.5},
    {5, 0.0, 74, 1.0}, {5, 1.0, 71, 1.0},       {5, 2.0, 67, 1.5},
    {6, 0.0, 71, 1.0}, {6, 1 + SWING, 74, 0.5}, {6, 2.0, 78, 1.5},
    {7, 0.0, 76, 1.0}, {7, 1 + SWING, 73, 0.5}, {7, 2.0, 69, 1.5},
};

// Equal temperament with MIDI note 69 at 440 Hz; twelve steps double the pitch, so 57 gives 220
// Hz.
double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }
// Start time in seconds from a bar and a beat, with four beats to the bar: bar 1, beat 2 is six
// beats in.
double at(int bar, double beat) { return (bar * 4 + beat) * MusicLoop::BEAT; }

// Electric piano: two-operator FM with a decaying index and a faint tine partial.
Signal piano(double freq, double length, float velocity) {
    // The signal is longer than the note so that the release after length can fade out; the bass
    // and vibes do the same with their own tails.
    Signal s(length + 1.2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        // The modulation depth falls from 1.65 towards 0.25, so a note starts bright and mellows
        // while it sounds.
        const double index = 1.4 * std::exp(-t / 0.3) + 0.25;
        const double mod = std::sin(TWO_PI * freq * t) * index;
        const double tine = std::sin(TWO_PI * freq * 14 * t) * 0.06 * std::exp(-t / 0.02);
        // A 3 ms attack avoids a click, then a slow decay runs all the time; once length has
        // passed, a much faster release is multiplied in, starting from 1 so that there is no
        // jump.
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / 1.6) * (t < length ? 1.0 : std::exp(-(t - length) / 0.12));
        s[i] = static_cast<float>((std::sin(TWO_PI * freq * t + mod) + tine) * env * velocity);
    }
    return s;
}

// Upright-ish bass: a rounded tone with a quick attack.
Signal bass(double freq, double length, float velocity) {
    Signal s(length + 0.3);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        const double ph = TWO_PI * freq * t;
        const double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.7) * (t < length ? 1.0 : std::exp(-(t - length) / 0.05));
        s[i] = static_cast<float>((std::sin(ph) + 0.35 * std::sin(2 * ph) + 0.12 * std::sin(3 * ph)) * env * velocity);
    }
    return s;
}

// Vibraphone: a sine with its bar partials and a gentle tremolo.
Signal vibes(double freq, double length, float velocity) {
    Signal s(length + 1.5);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        const double ph = TWO_PI * freq * t;
        // Swings between 0.82 and 1, so the tremolo only ever lowers the level.
        const double trem = 1.0 - 0.18 * (0.5 + 0.5 * std::sin(TWO_PI * 5.2 * t));
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 1.3) * (t < length ? 1.0 : std::exp(-(t - length) / 0.3));
        s[i] = static_cast<float>((std::sin(ph) + 0.22 * std::sin(4 * ph) * std::exp(-t / 0.3) + 0.04 * std::sin(10 * ph) * std::exp(-t / 0.05)) *
                                  env * trem * velocity);
    }
    return s;
}

// A burst of filtered noise with a fast attack. The filter is taken by value, so its changing
// state stays within this hit, while the generator is taken by reference and moves on by one draw
// per sample.
Signal noiseHit(Random& rng, double length, Biquad filter, double decay, float gain) {
    Signal s(length);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        s[i] = filter.process(static_cast<float>(rng.signedUnit())) * static_cast<float>(std::min(1.0, t / 0.002) * std::exp(-t / decay)) * gain;
    }
    return s;
}

Signal kick() {
    Signal s(0.3);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / Signal::RATE;
        // The pitch drops from 118 Hz towards 48 Hz. With a changing frequency the phase has to be
        // summed step by step; multiplying the current frequency by t would give a wrong sweep.
        phase += TWO_PI * (48 + 70 * std::exp(-t / 0.025)) / Signal::RATE;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.11));
    }
    return s;
}

// Adds a signal to both channels with a pan position (-1 left ... 1 right), wrapping.
void place(MusicLoop::Stereo& mix, const Signal& s, double when, float gain, float pan) {
    // Equal-power panning: the squares of the two gains add up to gain squared wherever the sound
    // sits, and the centre gives each side about 0.707. The pan must stay within -1 to 1, or a
    // root turns into NaN.
    const float l = gain * std::sqrt(0.5f * (1 - pan)), r = gain * std::sqrt(0.5f * (1 + pan));
    mix.left.mix(s, when, l, true);
    mix.right.mix(s, when, r, true);
}

// A small Schroeder room (four combs, two all-passes), run over the loop twice so that its
// tail wraps into the start.
Signal room(const Signal& dry, const double combDelays[4]) {
    const std::size_t n = dry.size();
    std::vector<float> in(2 * n);
    // The dry loop twice in a row. The first pass only fills the delays, so the second starts with
    // the echoes of the loop's end already sounding.
    for (std::size_t i = 0; i < 2 * n; ++i) in[i] = dry[i % n];
    std::vector<float> wet(2 * n, 0.0f);
    for (int c = 0; c < 4; ++c) {
        const std::size_t d = static_cast<std::size_t>(combDelays[c] * Signal::RATE);
        std::vector<float> buf(2 * n, 0.0f);
        float low = 0;
        for (std::size_t i = 0; i < 2 * n; ++i) {
            const float fb = i >= d ? buf[i - d] : 0.0f;
            low = fb * 0.6f + low * 0.4f;  // damping
            // The feedback of 0.78 must stay below 1 or the echoes would grow instead of dying
            // away. The four combs are averaged by the 0.25 on the next line.
            buf[i] = in[i] + low * 0.78f;
            wet[i] += buf[i] * 0.25f;
        }
    }
    for (double ad : {0.005, 0.0017}) {
        const std::size_t d = static_cast<std::size_t>(ad * Signal::RATE);
        std::vector<float> out(2 * n, 0.0f);
        for (std::size_t i = 0; i < 2 * n; ++i) {
            const float delayed = i >= d ? out[i - d] : 0.0f;
            const float x = wet[i];
            // All-pass step: it smears the echoes in time without favouring any pitch. The swap
            // below feeds the first stage's output into the second.
            out[i] = -0.5f * x + (i >= d ? wet[i - d] : 0.0f) + 0.5f * delayed;
        }
        wet.swap(out);
    }
    Signal result(dry.seconds());
    // Only the second pass is kept, which is what joins the tail to the start.
    for (std::size_t i = 0; i < n; ++i) result[i] = wet[n + i];
    return result;
}

}  // namespace

MusicLoop::Stereo MusicLoop::render() {
    Stereo mix{Signal(LENGTH), Signal(LENGTH)};
    // The fixed seed gives the same sequence of velocities and noise on each run.
    Random rng(201);

    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = CHORDS[bar];
        // Piano comping: on the beat, on the swung "and" of two, sometimes on the "and" of four.
        const double hits[3][2] = {{0.0, 1.4}, {1 + SWING, 0.9}, {3 + SWING, 0.3}};
        for (int h = 0; h < 3; ++h) {
            // The third hit sounds in every other bar only, starting with the second. The skip
            // comes before the velocity is drawn, so it uses up no random number.
            if (h == 2 && bar % 2 == 0) continue;
            const float vel = static_cast<float>(rng.range(0.75, 1.0)) * (h == 2 ? 0.7f : 1.0f);
            for (int k = 0; k < 4; ++k) {
                // The notes of a chord start 8 ms apart from the first voice up, like a hand
                // rolling it slightly, and are spread a little across the left side.
                const double strum = k * 0.008;
                place(mix, piano(frequency(chord.voicing[k]), hits[h][1] * BEAT, vel), at(bar, hits[h][0]) + strum, 0.16f, -0.25f + k * 0.08f);
            }
        }
        // Walking bass: root, fifth, octave or third, and an approach to the next root.
        const int next = CHORDS[(bar + 1) % BARS].bass;
        const int line[4] = {chord.bass, chord.bass + 7, bar % 2 == 0 ? chord.bass + 12 : chord.bass + 3 + (bar == 2 ? 1 : 0),
                             next + (next > chord.bass ? -1 : 1)};
        for (int b = 0; b < 4; ++b)
            place(mix, bass(frequency(line[b]), BEAT * 0.9, b == 0 ? 1.0f : 0.85f), at(bar, b), 0.42f, 0.0f);
        // Drums: soft kick on one and three, brush on two and four, ride on the swung eighths.
        for (int b = 0; b < 4; ++b) {
            if (b % 2 == 0) place(mix, kick(), at(bar, b), 0.28f, 0.0f);
            if (b % 2 == 1) place(mix, noiseHit(rng, 0.3, Biquad::bandPass(2400, 0.6), 0.09, 1.0f), at(bar, b), 0.1f, 0.15f);
            // One ride sound is made per beat and placed twice, on the beat and more quietly on
            // the swung off-beat.
            const Signal ride = noiseHit(rng, 0.12, Biquad::highPass(7000, 0.7), 0.035, 1.0f);
            place(mix, ride, at(bar, b), b % 2 == 1 ? 0.07f : 0.05f, 0.4f);
            place(mix, ride, at(bar, b + SWING), 0.035f, 0.4f);
        }
    }
    for (const MelodyNote& m : MELODY)
        place(mix, vibes(frequency(m.note), m.beats * BEAT, static_cast<float>(rng.range(0.8, 1.0))), at(m.bar, m.beat), 0.2f, 0.3f);

    // The two sides use different delays, so even a sound in the centre gets different echoes left
    // and right, which makes the room feel wide.
    const double leftCombs[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double rightCombs[4] = {0.0313, 0.0353, 0.0427, 0.0451};
    // Both rooms are computed before the loop below, which overwrites the dry signal they are fed
    // with.
    const Signal wetL = room(mix.left, leftCombs), wetR = room(mix.right, rightCombs);
    for (std::size_t i = 0; i < mix.left.size(); ++i) {
        // tanh keeps the sum of dry and room sound between -1 and 1, rounding off peaks rather
        // than clipping them.
        mix.left[i] = std::tanh((mix.left[i] + wetL[i] * 0.22f) * 1.2f);
        mix.right[i] = std::tanh((mix.right[i] + wetR[i] * 0.22f) * 1.2f);
    }
    // Both channels are scaled by the same factor, taken from the louder one, so the stereo
    // balance is kept and the highest peak becomes 0.72. A silent mix is left alone to avoid
    // dividing by zero.
    const float peak = std::max(mix.left.peak(), mix.right.peak());
    if (peak > 0) {
        mix.left.scale(0.72f / peak);
        mix.right.scale(0.72f / peak);
    }
    return mix;
}

void MusicLoop::write(AssetWriter& out) {
    const Stereo music = render();
    const std::vector<std::uint8_t> mp3 = AudioEncoders::mp3(music.left, &music.right, MUSIC_KBPS);
    // An empty result means that encoding failed; the error is reported to the writer and no file
    // is written.
    if (mp3.empty()) {
        out.fail("cannot encode the music");
        return;
    }
    out.writeBytes(assets::SOUNDS.music, mp3);
}

}  // namespace assetgen
