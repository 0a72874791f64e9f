/*
 * Paints the shared raised panel, stacking shadow, body, bevel and border in that order, and makes
 * darkened copies of finished pictures.
 */
#include "Draw.h"

namespace assetgen::draw {

void panel(Canvas& c, float x0, float y0, float x1, float y1, float r, const PanelStyle& st) {
    const Box box = Box::of(x0, y0, x1, y1, 3);
    auto body = rounded(x0, y0, x1, y1, r);
    if (st.shadowColor.a > 0) shadow(c, Box::of(x0, y0, x1, y1, 6), body, 0, st.shadowY, st.shadowBlur, st.shadowColor);
    c.fill(box, body, paint::vertical(y0, y1, st.top, st.bottom));
    if (st.highlight.a > 0) {
        // A thin light line just inside the top edge.
        auto bevel = [=](float x, float y) {
            // The band lies 0.75 to 2.25 inside the outline and is cut off below y0 + 0.9 r + 2,
            // about where the top corners end.
            return sdf::intersect(std::fabs(body(x, y) + 1.5f) - 0.75f, y - (y0 + r * 0.9f + 2));
        };
        c.fill(box, bevel, paint::solid(st.highlight));
    }
    if (st.borderWidth > 0) c.fill(box, stroke(inset(body, st.borderWidth * 0.5f), st.borderWidth), paint::solid(st.border));
}

Canvas darkened(const Canvas& src, float brightness, float saturation) {
    Canvas out = src;
    out.mapPixels([=](const Rgba& p, int, int) {
        const float grey = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
        // Saturation 0 leaves plain grey and 1 keeps the colour; alpha is untouched.
        return Rgba((grey + (p.r - grey) * saturation) * brightness, (grey + (p.g - grey) * saturation) * brightness,
                    (grey + (p.b - grey) * saturation) * brightness, p.a);
    });
    return out;
}

}  // namespace assetgen::draw
