/*
 * Does the sample arithmetic for the synthesisers and runs second-order filters. Mixing, scaling
 * and fading work in place and never change a signal's length. Sums aren't clipped, so they may
 * pass 1 until normalise brings them back. A filter remembers its last two inputs and outputs, so
 * feed it one stream, in order.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

void Signal::mix(const Signal& other, double at, float gain, bool wrap) {
    const std::size_t start = static_cast<std::size_t>(std::max(0.0, at) * RATE + 0.5);
    for (std::size_t i = 0; i < other.size(); ++i) add(start + i, other[i] * gain, wrap);
}

void Signal::add(std::size_t i, float v, bool wrap) {
    // Also keeps the modulo below from dividing by zero.
    if (samples_.empty()) return;
    if (i >= samples_.size()) {
        if (!wrap) return;
        i %= samples_.size();
    }
    samples_[i] += v;
}

void Signal::scale(float gain) {
    for (float& s : samples_) s *= gain;
}

float Signal::peak() const {
    float p = 0;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

void Signal::normalise(float target) {
    const float p = peak();
    // Silence has no peak to scale by and is left as it is.
    if (p > 0) scale(target / p);
}

void Signal::fadeEdges(double inSeconds, double outSeconds) {
    const std::size_t in = std::min(samples_.size(), static_cast<std::size_t>(inSeconds * RATE));
    const std::size_t out = std::min(samples_.size(), static_cast<std::size_t>(outSeconds * RATE));
    // The first sample becomes exactly 0, and the loop below does the same to the last. Where the
    // fades overlap, both factors apply.
    for (std::size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / out;
}

Biquad Biquad::lowPass(double freq, double q) {
    Biquad f;
    const double w = 2 * std::numbers::pi * freq / Signal::RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    f.set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::highPass(double freq, double q) {
    Biquad f;
    const double w = 2 * std::numbers::pi * freq / Signal::RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    f.set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return f;
}

Biquad Biquad::bandPass(double freq, double q) {
    Biquad f;
    f.setBandPass(freq, q);
    return f;
}

void Biquad::setBandPass(double freq, double q) {
    const double w = 2 * std::numbers::pi * freq / Signal::RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Dividing by a0 makes the output's own coefficient 1, so process can leave it out.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Shift the older value first, or x1_ would be lost before it is copied.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace assetgen
