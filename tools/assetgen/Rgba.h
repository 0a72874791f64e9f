#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Rgba() = default;
    constexpr Rgba(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB with an alpha of 0..1.
    static constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
        return Rgba(((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha);
    }

    constexpr Rgba withAlpha(float alpha) const { return Rgba(r, g, b, alpha); }
    constexpr Rgba scaledAlpha(float f) const { return Rgba(r, g, b, a * f); }

    // Multiplies the colour channels (values above 1 lighten, clamped on output).
    constexpr Rgba shade(float f) const { return Rgba(r * f, g * f, b * f, a); }
};

constexpr Rgba mix(const Rgba& x, const Rgba& y, float t) {
    return Rgba(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
}

// Lightens towards white (t > 0) or darkens towards black (t < 0), keeping alpha.
constexpr Rgba tone(const Rgba& c, float t) {
    return t >= 0 ? mix(c, Rgba(1, 1, 1, c.a), t) : mix(c, Rgba(0, 0, 0, c.a), -t);
}

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

}  // namespace assetgen
