#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Rgba.h"
#include "Sdf.h"

namespace assetgen {

// Pixel bounds (x0, y0 included, x1, y1 excluded); clipped to the canvas when used.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static Box around(float cx, float cy, float rx, float ry, float margin = 2) {
        return Box{static_cast<int>(cx - rx - margin), static_cast<int>(cy - ry - margin),
                   static_cast<int>(cx + rx + margin) + 1, static_cast<int>(cy + ry + margin) + 1};
    }
    static Box of(float x0, float y0, float x1, float y1, float margin = 2) {
        return Box{static_cast<int>(x0 - margin), static_cast<int>(y0 - margin), static_cast<int>(x1 + margin) + 1,
                   static_cast<int>(y1 + margin) + 1};
    }
};

// A 2D affine map: x' = a x + b y + c, y' = d x + e y + f.
struct Affine {
    float a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;

    static Affine translate(float tx, float ty) { return Affine{1, 0, tx, 0, 1, ty}; }
    static Affine scale(float sx, float sy) { return Affine{sx, 0, 0, 0, sy, 0}; }
    static Affine rotate(float radians);
    // this after other: (this * other)(p) = this(other(p)).
    Affine operator*(const Affine& o) const;
    Affine inverse() const;
};

// A grey coverage image (0..1), as text and glyph renderings come out.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> values;

    float at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    Mask rotated180() const;
};

// An RGBA image kept with premultiplied float channels, with the drawing operations the
// painters use. Coordinates are pixels, origin top-left, y down.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Straight-alpha colour of a pixel.
    Rgba pixel(int x, int y) const;
    // Premultiplied channels of a pixel.
    const Rgba& premultiplied(int x, int y) const { return px_[index(x, y)]; }

    // Composites colour c (straight alpha) over pixel (x, y) with coverage.
    void blend(int x, int y, const Rgba& c, float cover);

    // Fills a shape: sdf(px, py) gives the signed distance at a pixel centre, paint(px, py)
    // the colour there. Only the pixels of box are visited.
    template <class Sdf, class Paint>
    void fill(const Box& box, Sdf&& sdfFn, Paint&& paint, float opacity = 1.0f) {
        const Box b = clip(box);
        for (int y = b.y0; y < b.y1; ++y) {
            for (int x = b.x0; x < b.x1; ++x) {
                const float fx = x + 0.5f, fy = y + 0.5f;
                const float cov = sdf::coverage(sdfFn(fx, fy)) * opacity;
                if (cov <= 0.0f) continue;
                blend(x, y, paint(fx, fy), cov);
            }
        }
    }

    // Fills the whole canvas with paint (no shape).
    template <class Paint>
    void flood(Paint&& paint) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) blend(x, y, paint(x + 0.5f, y + 0.5f), 1.0f);
    }

    // Multiplies every pixel's alpha by the coverage of a shape (a clip after the fact).
    template <class Sdf>
    void clipTo(Sdf&& sdfFn) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const float cov = sdf::coverage(sdfFn(x + 0.5f, y + 0.5f));
                Rgba& p = px_[index(x, y)];
                p = Rgba(p.r * cov, p.g * cov, p.b * cov, p.a * cov);
            }
    }

    // Replaces every pixel by fn(straight colour, x, y).
    void mapPixels(const std::function<Rgba(const Rgba&, int, int)>& fn);

    // Draws a coverage mask with its top-left corner at (x, y), coloured by paint(px, py).
    template <class Paint>
    void drawMask(const Mask& m, int x, int y, Paint&& paint, float opacity = 1.0f) {
        for (int my = 0; my < m.height; ++my) {
            const int ty = y + my;
            if (ty < 0 || ty >= height_) continue;
            for (int mx = 0; mx < m.width; ++mx) {
                const int tx = x + mx;
                if (tx < 0 || tx >= width_) continue;
                const float cov = m.at(mx, my) * opacity;
                if (cov <= 0.0f) continue;
                blend(tx, ty, paint(tx + 0.5f, ty + 0.5f), cov);
            }
        }
    }

    // Composites another canvas with its top-left corner at (x, y).
    void draw(const Canvas& src, int x, int y, float opacity = 1.0f);
    // Composites another canvas through a map from source to this canvas (bilinear).
    void drawTransformed(const Canvas& src, const Affine& srcToDst, float opacity = 1.0f);

    // A copy with every colour replaced by c, keeping the shape's alpha (for shadows, glows).
    Canvas silhouette(const Rgba& c) const;
    // A copy blurred with three box passes of the given radius.
    Canvas blurred(int radius) const;
    Canvas flippedHorizontally() const;
    // A copy grown by margin pixels of transparency on every side.
    Canvas padded(int margin) const;
    // A copy shrunk by an integer factor, averaging each block (drawing large, then
    // shrinking, smooths small features).
    Canvas downsampled(int factor) const;

    // Straight-alpha 8-bit RGBA rows, rounded.
    std::vector<std::uint8_t> toRgba8() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Box clip(const Box& b) const;
    Rgba sampleBilinear(float x, float y) const;

    int width_ = 0, height_ = 0;
    std::vector<Rgba> px_;  // premultiplied
};

// Paints: functions of the pixel centre that give a straight-alpha colour.
namespace paint {

inline auto solid(Rgba c) {
    return [c](float, float) { return c; };
}

// Linear gradient from c0 at (x0, y0) to c1 at (x1, y1), clamped beyond.
inline auto linear(float x0, float y0, float x1, float y1, Rgba c0, Rgba c1) {
    const float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    return [=](float px, float py) { return mix(c0, c1, clamp01(((px - x0) * dx + (py - y0) * dy) / len2)); };
}

// Vertical gradient between y0 and y1.
inline auto vertical(float y0, float y1, Rgba c0, Rgba c1) { return linear(0, y0, 0, y1, c0, c1); }

// Radial gradient from c0 at the centre to c1 at radius r (elliptic with ry).
inline auto radial(float cx, float cy, float r, Rgba c0, Rgba c1, float ry = 0) {
    const float rr = ry > 0 ? ry : r;
    return [=](float px, float py) { return mix(c0, c1, clamp01(sdf::length((px - cx) / r, (py - cy) / rr))); };
}

}  // namespace paint

}  // namespace assetgen
