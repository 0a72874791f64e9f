#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Signed distances (negative inside) of the shapes the painters draw, in pixels.
// Coverage of a pixel is taken from the distance at its centre, which anti-aliases edges.
namespace assetgen::sdf {

struct Point {
    float x = 0, y = 0;
};

inline float length(float x, float y) { return std::sqrt(x * x + y * y); }

inline float circle(float px, float py, float cx, float cy, float r) { return length(px - cx, py - cy) - r; }

// Distance to an axis-aligned ellipse; first-order estimate, exact enough near the edge.
inline float ellipse(float px, float py, float cx, float cy, float rx, float ry) {
    const float dx = (px - cx) / rx, dy = (py - cy) / ry;
    const float k0 = length(dx, dy);
    const float k1 = length(dx / rx, dy / ry);
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1.0f) / k1;
}

// Rectangle from (x0, y0) to (x1, y1) with rounded corners of radius r.
inline float roundedBox(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A line segment from a to b drawn with half-thickness r (round caps).
inline float capsule(float px, float py, float ax, float ay, float bx, float by, float r) {
    const float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    const float h = std::clamp((pax * bax + pay * bay) / (bax * bax + bay * bay), 0.0f, 1.0f);
    return length(pax - bax * h, pay - bay * h) - r;
}

// Ring of centre radius r and half-thickness t.
inline float ring(float px, float py, float cx, float cy, float r, float t) {
    return std::fabs(length(px - cx, py - cy) - r) - t;
}

// Arc of a ring between angles a0 and a1 (radians, y down, a0 < a1), round ends.
inline float arc(float px, float py, float cx, float cy, float r, float t, float a0, float a1) {
    float ang = std::atan2(py - cy, px - cx);
    const float twoPi = 6.28318531f;
    while (ang < a0) ang += twoPi;
    while (ang > a0 + twoPi) ang -= twoPi;
    if (ang <= a1) return ring(px, py, cx, cy, r, t);
    const float e0 = length(px - (cx + r * std::cos(a0)), py - (cy + r * std::sin(a0)));
    const float e1 = length(px - (cx + r * std::cos(a1)), py - (cy + r * std::sin(a1)));
    return std::min(e0, e1) - t;
}

// Exact distance to a simple polygon (any winding).
inline float polygon(float px, float py, const std::vector<Point>& v) {
    float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        const float wx = px - v[i].x, wy = py - v[i].y;
        const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        const float bx = wx - ex * h, by = wy - ey * h;
        d = std::min(d, bx * bx + by * by);
        const bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

// Superellipse |x/a|^n + |y/b|^n = 1 (n = 2 is an ellipse, larger n squarer), estimated distance.
inline float superellipse(float px, float py, float cx, float cy, float a, float b, float n) {
    const float ux = std::fabs(px - cx) / a, uy = std::fabs(py - cy) / b;
    const float f = std::pow(std::pow(ux, n) + std::pow(uy, n), 1.0f / n) - 1.0f;
    // Gradient of the norm, numerically.
    const float e = 0.5f;
    auto norm = [&](float qx, float qy) {
        return std::pow(std::pow(std::fabs(qx - cx) / a, n) + std::pow(std::fabs(qy - cy) / b, n), 1.0f / n);
    };
    const float gx = (norm(px + e, py) - norm(px - e, py)) / (2 * e);
    const float gy = (norm(px, py + e) - norm(px, py - e)) / (2 * e);
    const float g = length(gx, gy);
    return g > 1e-7f ? f / g : f * std::min(a, b);
}

inline float unite(float a, float b) { return std::min(a, b); }
inline float intersect(float a, float b) { return std::max(a, b); }
inline float subtract(float a, float b) { return std::max(a, -b); }

// Coverage of a pixel whose centre lies at distance d.
inline float coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

}  // namespace assetgen::sdf
