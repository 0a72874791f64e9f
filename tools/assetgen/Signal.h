#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

// One channel of sound: float samples in [-1, 1] at a fixed rate, with the mixing
// operations the synthesisers need.
class Signal {
public:
    static constexpr int RATE = 44100;

    Signal() = default;
    explicit Signal(double seconds) : samples_(static_cast<std::size_t>(seconds * RATE + 0.5), 0.0f) {}

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / RATE; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds another signal starting at `at` seconds, scaled; what runs past the end is
    // dropped, or wrapped to the start when `wrap` is set (for seamless loops).
    void mix(const Signal& other, double at, float gain = 1.0f, bool wrap = false);
    // Adds one sample at position i (wrapping when asked).
    void add(std::size_t i, float v, bool wrap = false);
    void scale(float gain);
    // Scales so that the largest magnitude becomes peak.
    void normalise(float peak);
    float peak() const;
    // Linear fades at the ends to keep the edges click-free.
    void fadeEdges(double inSeconds, double outSeconds);

private:
    std::vector<float> samples_;
};

// A second-order filter (the audio-EQ cookbook forms).
class Biquad {
public:
    static Biquad lowPass(double freq, double q);
    static Biquad highPass(double freq, double q);
    static Biquad bandPass(double freq, double q);

    float process(float x);
    // Retunes keeping the state, for sweeps.
    void setBandPass(double freq, double q);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen
