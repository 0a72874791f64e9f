#include "widgets/PickerScale.h"

#include <algorithm>
#include <cmath>

namespace poker {

namespace {

constexpr double kTwoTo64 = 18446744073709551616.0;
constexpr float kTwoTo64f = 18446744073709551616.0f;

// `range` × `fraction` truncated, never beyond `range` (a double of a 64-bit range may
// round up to 2^64, which no integer holds).
unsigned long long scaledPart(unsigned long long range, double fraction) {
    if (!(fraction > 0.0)) return 0;  // not a number too
    const double part = static_cast<double>(range) * fraction;
    if (part >= kTwoTo64) return range;
    return std::min(static_cast<unsigned long long>(part), range);
}

}  // namespace

void PickerScale::setMinimum(unsigned long long v) {
    min_ = v;
    if (max_ < v) max_ = v;
}

void PickerScale::setMaximum(unsigned long long v) {
    max_ = v;
    if (v < min_) min_ = v;
}

unsigned long long PickerScale::curve(float x) const {
    if (max_ <= min_) return min_;
    // The curve's ends are the range's ends: computed, f(1) may come out a hair below 1,
    // and the top of the track would give one chip less than the maximum.
    if (x >= 1.0f) return max_;
    if (x <= 0.0f) return min_;
    const double ratio = static_cast<double>(min_) / static_cast<double>(max_);
    double m = ratio;
    if (ratio > axis_.ratioHigh) {
        m = axis_.ratioHigh;
    } else if (ratio < axis_.ratioLow) {
        m = axis_.ratioLow;
    }
    const double c = (1.0 - 2.0 * m) / (m * m);
    const double f = (std::exp(std::log(c + 1.0) * static_cast<double>(x)) - 1.0) / c;
    return min_ + scaledPart(max_ - min_, f);
}

unsigned long long PickerScale::linear(float x) const {
    const float at = static_cast<float>(min_) + static_cast<float>(max_ - min_) * x;
    // A float of a 64-bit amount may round past the range (or to 2^64).
    const unsigned long long amount = at >= kTwoTo64f ? max_ : static_cast<unsigned long long>(std::max(at, 0.0f));
    return bound(amount);
}

float PickerScale::positionOf(unsigned long long v) const {
    for (float p = axis_.lowest; p <= axis_.highest; p += 1.0f) {
        if (curve(p / axis_.highest) >= v) return p;
    }
    return axis_.lowest;
}

float PickerScale::linearPositionOf(unsigned long long v) const {
    if (max_ == 0) return axis_.lowest;
    return static_cast<float>(static_cast<double>(v) / static_cast<double>(max_) * axis_.highest);
}

PickerScale::Stop PickerScale::stopAt(float position, Shape shape) const {
    if (position < axis_.lowest) return {axis_.lowest, min_};
    if (position > axis_.highest) return {axis_.highest, max_};
    const float x = position / axis_.highest;
    return {position, shape == Shape::LINEAR ? linear(x) : curve(x)};
}

unsigned long long PickerScale::bound(unsigned long long v) const {
    return std::clamp(v, min_, std::max(min_, max_));
}

}  // namespace poker
