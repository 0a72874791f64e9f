#include "stage/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace stage::easing {

namespace {
// The usual overshoot of a back curve: about 10 percent.
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float backOut(float t) {
    if (t == 0.0f) return 0.0f;  // the polynomial misses 0 by a rounding there
    const float u = t - 1.0f;
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

float exponentialOut(float t) {
    // 1 - 2^-10 would stop short of 1 at the end.
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}

float sineOut(float t) {
    if (t >= 1.0f) return 1.0f;
    return std::sin(t * std::numbers::pi_v<float> * 0.5f);
}

float out(float t, float rate) { return t >= 1.0f ? 1.0f : std::pow(t, 1.0f / rate); }

}  // namespace stage::easing
