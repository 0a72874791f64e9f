#pragma once

#include <cmath>

#include "Canvas.h"

// Drawing helpers shared by the painters: strokes, soft shadows, rounded panels.
namespace assetgen::draw {

// A band of width w centred on the outline of a shape.
template <class Sdf>
auto stroke(Sdf&& s, float w) {
    return [s, w](float x, float y) { return std::fabs(s(x, y)) - w * 0.5f; };
}

// The outline of a shape moved inwards by inset pixels.
template <class Sdf>
auto inset(Sdf&& s, float amount) {
    return [s, amount](float x, float y) { return s(x, y) + amount; };
}

// A soft shadow of a shape: drawn on its own layer, blurred and composited with an offset.
template <class Sdf>
void shadow(Canvas& c, const Box& box, Sdf&& s, int dx, int dy, int blur, Rgba color) {
    Canvas layer(c.width(), c.height());
    layer.fill(box, s, paint::solid(color));
    c.draw(layer.blurred(blur), dx, dy);
}

// A soft glow around a shape (shadow without offset, drawn with a given opacity).
template <class Sdf>
void glow(Canvas& c, const Box& box, Sdf&& s, int blur, Rgba color) {
    shadow(c, box, s, 0, 0, blur, color);
}

inline auto rounded(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) { return sdf::roundedBox(x, y, x0, y0, x1, y1, r); };
}

inline auto disc(float cx, float cy, float r) {
    return [=](float x, float y) { return sdf::circle(x, y, cx, cy, r); };
}

// A gear wheel of n teeth with a hole (teeth reach 30% beyond r).
inline float gear(float x, float y, float cx, float cy, float r, int teeth) {
    const float a = std::atan2(y - cy, x - cx);
    const float tooth = r * 0.3f * smoothstep(0.0f, 0.4f, std::cos(a * teeth));
    return sdf::subtract(sdf::length(x - cx, y - cy) - r - tooth, sdf::circle(x, y, cx, cy, r * 0.42f));
}

// A raised rounded panel: shadow, vertical gradient body, a light top bevel and a border.
struct PanelStyle {
    Rgba top, bottom;
    Rgba border = Rgba(0, 0, 0, 0);
    float borderWidth = 0;
    Rgba highlight = Rgba(1, 1, 1, 0.18f);  // the top bevel line
    int shadowY = 2, shadowBlur = 2;
    Rgba shadowColor = Rgba(0, 0, 0, 0.45f);
};
void panel(Canvas& c, float x0, float y0, float x1, float y1, float r, const PanelStyle& st);

// Copies desaturated and darkened: the "dark" forms of pictures (folded seats, pressed icons).
Canvas darkened(const Canvas& src, float brightness, float saturation);

}  // namespace assetgen::draw
