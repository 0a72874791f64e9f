/*
 * Keeps colours already multiplied by alpha, so that compositing, blurring, shrinking and bilinear
 * sampling are plain weighted sums and transparent pixels leave no dark fringe. Straight colours
 * enter through blend and mapPixels, which multiply by alpha, and leave through pixel and toRgba8,
 * which divide by it; canvases are combined in the stored form without conversion. Drawing methods
 * change the canvas in place, while blurred, padded, silhouette and their like return a new one.
 */
#include "Canvas.h"

#include <cmath>

namespace assetgen {

// With y pointing down, a positive angle turns clockwise on screen: a quarter turn takes (1, 0) to
// (0, 1), from right to below.
Affine Affine::rotate(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return Affine{c, -s, 0, s, c, 0};
}

// The translation of o passes through this map's linear part before this map's own is added, so
// order matters: translate(10, 0) * scale(2, 2) takes x 3 to 16, the reverse product takes it to
// 26.
Affine Affine::operator*(const Affine& o) const {
    return Affine{a * o.a + b * o.d, a * o.b + b * o.e, a * o.c + b * o.f + c,
                  d * o.a + e * o.d, d * o.b + e * o.e, d * o.c + e * o.f + f};
}

// The determinant must not be zero, so a map that flattens an axis has no inverse. For x' = 2x +
// 10 the x row becomes 0.5x - 5.
Affine Affine::inverse() const {
    const float det = a * e - b * d;
    const float ia = e / det, ib = -b / det, id = -d / det, ie = a / det;
    return Affine{ia, ib, -(ia * c + ib * f), id, ie, -(id * c + ie * f)};
}

Mask Mask::rotated180() const {
    Mask r;
    r.width = width;
    r.height = height;
    r.values.assign(values.rbegin(), values.rend());
    return r;
}

Canvas::Canvas(int width, int height) : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height) {}

Rgba Canvas::pixel(int x, int y) const {
    const Rgba& p = px_[index(x, y)];
    if (p.a <= 0.0f) return Rgba(0, 0, 0, 0);
    return Rgba(p.r / p.a, p.g / p.a, p.b / p.a, p.a);
}

// Source-over on stored values: half-transparent paint at half coverage adds a quarter of its
// colour and keeps three quarters of what was there. Nothing checks the bounds here, so callers
// clip x and y first.
void Canvas::blend(int x, int y, const Rgba& c, float cover) {
    const float a = clamp01(c.a * cover);
    if (a <= 0.0f) return;
    Rgba& d = px_[index(x, y)];
    const float k = 1.0f - a;
    d = Rgba(c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k);
}

void Canvas::mapPixels(const std::function<Rgba(const Rgba&, int, int)>& fn) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Rgba s = fn(pixel(x, y), x, y);
            const float a = clamp01(s.a);
            px_[index(x, y)] = Rgba(s.r * a, s.g * a, s.b * a, a);
        }
}

void Canvas::draw(const Canvas& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height_; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.width_; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            const Rgba& s = src.px_[src.index(sx, sy)];
            if (s.a <= 0.0f) continue;
            Rgba& d = px_[index(tx, ty)];
            // The source colour already carries its own alpha, so only opacity scales it;
            // multiplying by s.a again would darken soft edges.
            const float k = 1.0f - s.a * opacity;
            d = Rgba(s.r * opacity + d.r * k, s.g * opacity + d.g * k, s.b * opacity + d.b * k, s.a * opacity + d.a * k);
        }
    }
}

Rgba Canvas::sampleBilinear(float x, float y) const {
    // Premultiplied sample at continuous position (pixel centres at +0.5).
    const float fx = x - 0.5f, fy = y - 0.5f;
    // A plain cast would round -0.3 to 0 and pick the wrong neighbours at the left and top edges.
    // Position 3.5 yields exactly pixel 3; 4.0 averages pixels 3 and 4.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto at = [&](int xi, int yi) {
        if (xi < 0 || yi < 0 || xi >= width_ || yi >= height_) return Rgba(0, 0, 0, 0);
        return px_[index(xi, yi)];
    };
    const Rgba a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

// Walks the destination and maps each pixel centre back through the inverse, so an enlarged or
// turned image has no holes. The map must be invertible.
void Canvas::drawTransformed(const Canvas& src, const Affine& srcToDst, float opacity) {
    // Bounding box of the mapped source rectangle.
    const float cx[4] = {0, static_cast<float>(src.width_), 0, static_cast<float>(src.width_)};
    const float cy[4] = {0, 0, static_cast<float>(src.height_), static_cast<float>(src.height_)};
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
        const float X = srcToDst.a * cx[i] + srcToDst.b * cy[i] + srcToDst.c;
        const float Y = srcToDst.d * cx[i] + srcToDst.e * cy[i] + srcToDst.f;
        minX = std::min(minX, X);
        maxX = std::max(maxX, X);
        minY = std::min(minY, Y);
        maxY = std::max(maxY, Y);
    }
    // The extra pixel takes in the faded rim that bilinear sampling gives just beyond the source's
    // edge.
    const Box b = clip(Box::of(minX, minY, maxX, maxY, 1));
    const Affine inv = srcToDst.inverse();
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float sx = inv.a * px + inv.b * py + inv.c, sy = inv.d * px + inv.e * py + inv.f;
            const Rgba s = src.sampleBilinear(sx, sy);
            if (s.a <= 0.0f) continue;
            Rgba& d = px_[index(x, y)];
            const float k = 1.0f - s.a * opacity;
            d = Rgba(s.r * opacity + d.r * k, s.g * opacity + d.g * k, s.b * opacity + d.b * k, s.a * opacity + d.a * k);
        }
}

Canvas Canvas::silhouette(const Rgba& c) const {
    Canvas out(width_, height_);
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const float a = px_[i].a * c.a;
        out.px_[i] = Rgba(c.r * a, c.g * a, c.b * a, a);
    }
    return out;
}

// Three box passes come close to a Gaussian and reach 3 * radius pixels out, 6 for a radius of 2.
// The divisor stays at the full window even at the border, so outside pixels count as transparent;
// pad first to keep the spread from being cut off.
Canvas Canvas::blurred(int radius) const {
    if (radius <= 0) return *this;
    Canvas a = *this, b(width_, height_);
    const float norm = 1.0f / (2 * radius + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                Rgba s;
                for (int k = -radius; k <= radius; ++k) {
                    const int xi = x + k;
                    if (xi < 0 || xi >= width_) continue;
                    const Rgba& p = a.px_[a.index(xi, y)];
                    s = Rgba(s.r + p.r, s.g + p.g, s.b + p.b, s.a + p.a);
                }
                b.px_[b.index(x, y)] = Rgba(s.r * norm, s.g * norm, s.b * norm, s.a * norm);
            }
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                Rgba s;
                for (int k = -radius; k <= radius; ++k) {
                    const int yi = y + k;
                    if (yi < 0 || yi >= height_) continue;
                    const Rgba& p = b.px_[b.index(x, yi)];
                    s = Rgba(s.r + p.r, s.g + p.g, s.b + p.b, s.a + p.a);
                }
                a.px_[a.index(x, y)] = Rgba(s.r * norm, s.g * norm, s.b * norm, s.a * norm);
            }
    }
    return a;
}

Canvas Canvas::flippedHorizontally() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.px_[index(x, y)] = px_[index(width_ - 1 - x, y)];
    return out;
}

Canvas Canvas::padded(int margin) const {
    Canvas out(width_ + 2 * margin, height_ + 2 * margin);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.px_[out.index(x + margin, y + margin)] = px_[index(x, y)];
    return out;
}

Canvas Canvas::downsampled(int factor) const {
    // Integer division drops leftover columns and rows: a width of 103 at factor 4 gives 25, and
    // the last 3 columns are ignored.
    Canvas out(width_ / factor, height_ / factor);
    const float norm = 1.0f / (factor * factor);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) {
            Rgba s;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const Rgba& p = px_[index(x * factor + dx, y * factor + dy)];
                    s = Rgba(s.r + p.r, s.g + p.g, s.b + p.b, s.a + p.a);
                }
            out.px_[out.index(x, y)] = Rgba(s.r * norm, s.g * norm, s.b * norm, s.a * norm);
        }
    return out;
}

std::vector<std::uint8_t> Canvas::toRgba8() const {
    std::vector<std::uint8_t> out(px_.size() * 4);
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    for (std::size_t i = 0; i < px_.size(); ++i) {
        const Rgba& p = px_[i];
        // Testing the rounded alpha keeps the divisions below away from zero and near-zero values.
        const std::uint8_t a = q(p.a);
        if (a == 0) continue;  // fully transparent pixels are written as 0,0,0,0
        out[i * 4 + 0] = q(p.r / p.a);
        out[i * 4 + 1] = q(p.g / p.a);
        out[i * 4 + 2] = q(p.b / p.a);
        out[i * 4 + 3] = a;
    }
    return out;
}

Box Canvas::clip(const Box& b) const {
    // A box wholly outside gets an end at or before its start, so loops over it run zero times.
    return Box{std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width_), std::min(b.y1, height_)};
}

}  // namespace assetgen
