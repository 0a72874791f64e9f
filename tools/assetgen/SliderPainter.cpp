/*
 * Paints the pictures of a bet slider, its value display and its buttons, and hands them to an
 * AssetWriter as PNGs. writeAll calls a method for each picture; each one fills a fresh Canvas
 * from back to front and returns it. The constants at the top tie the track's groove and ticks to
 * the handle's travel, and the shared colours keep the light panels alike. No method depends on
 * another having run.
 */
#include "SliderPainter.h"

#include <cmath>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"
#include "Palette.h"

namespace assetgen {

namespace {

// The groove and the ticks are both placed from this, so moving it shifts them together.
constexpr float HANDLE_X = 3 + SliderPainter::TRACK_WIDTH * 0.5f;
// The travel is 375 units, which the ticks in track() divide into 15 steps of 25. Change either
// end and the tick count has to follow.
constexpr float HANDLE_LOW = 120, HANDLE_HIGH = 495;  // picker y, bottom-up
const Rgba LIGHT_TOP = Rgba::hex(0xFFFFFF), LIGHT_BOTTOM = Rgba::hex(0xD6E2EE);
const Rgba BLUE_EDGE = Rgba::hex(0x1558B8);

// Picker y grows upwards and image y downwards, so the higher end of the travel gives the smaller
// image y.
float imageY(float pickerY) { return SliderPainter::TRACK_HEIGHT - pickerY; }

}  // namespace

// The backing also runs 20 px past the bottom. That is more than its radius of 16, so the only
// rounded corner in the picture is the top left one.
Canvas SliderPainter::track() const {
    Canvas c(TRACK_WIDTH, TRACK_HEIGHT);
    const Box all{0, 0, TRACK_WIDTH, TRACK_HEIGHT};
    // The backing runs off the right edge of the picture (and of the screen).
    auto backing = draw::rounded(6, 4, TRACK_WIDTH + 20.0f, TRACK_HEIGHT + 20.0f, 16);
    c.fill(all, backing, paint::linear(6, 0, TRACK_WIDTH, 0, Rgba::hex(0x1B2428, 0.9f), Rgba::hex(0x0B1012, 0.9f)));
    c.fill(all, draw::stroke(draw::inset(backing, 0.75f), 1.5f), paint::solid(palette::GOLD.withAlpha(0.6f)));
    // The groove the handle runs in, a little beyond both ends of its travel.
    const float top = imageY(HANDLE_HIGH + 18), bottom = imageY(HANDLE_LOW - 18);
    // HANDLE_HIGH gives the top edge because imageY flips the axis. With 18 units added at each
    // end the groove is 411 px long.
    auto groove = draw::rounded(HANDLE_X - 5, top, HANDLE_X + 5, bottom, 5);
    c.fill(all, groove, paint::solid(Rgba::hex(0x030506)));
    // A gold tint over the dark groove, strongest at the high end and almost gone at the low end.
    c.fill(all, groove, paint::vertical(top, bottom, palette::GOLD.withAlpha(0.55f), palette::GOLD.withAlpha(0.05f)), 0.6f);
    c.fill(all, draw::stroke(groove, 1.0f), paint::solid(Rgba(1, 1, 1, 0.12f)));
    // Ticks every 25 units of travel, longer every 125.
    for (int i = 0; i <= 15; ++i) {
        // Counted from the low end, so i = 0, 5, 10 and 15 get the long ticks, at picker y 120,
        // 245, 370 and 495.
        const float y = imageY(HANDLE_LOW + i * 25.0f);
        const float len = i % 5 == 0 ? 9.0f : 5.0f;
        // The box leaves room for the round caps, which reach 0.7 px beyond the ends of the line.
        c.fill(Box::of(HANDLE_X + 10, y - 2, HANDLE_X + 12 + len, y + 2), [&](float x, float yy) {
            return sdf::capsule(x, yy, HANDLE_X + 11, y, HANDLE_X + 11 + len, y, 0.7f);
        }, paint::solid(Rgba(1, 1, 1, 0.35f)));
    }
    return c;
}

// Uses the same light gradient as button(), but with a blue edge; the highlight is fully
// transparent.
Canvas SliderPainter::display() const {
    Canvas c(DISPLAY_WIDTH, DISPLAY_HEIGHT);
    draw::PanelStyle st;
    st.top = LIGHT_TOP;
    st.bottom = LIGHT_BOTTOM;
    st.border = BLUE_EDGE;
    st.borderWidth = 2;
    st.highlight = Rgba(1, 1, 1, 0);
    draw::panel(c, 4, 4, DISPLAY_WIDTH - 6.0f, DISPLAY_HEIGHT - 5.0f, 10, st);
    return c;
}

Canvas SliderPainter::handle() const {
    Canvas c(HANDLE_WIDTH, HANDLE_HEIGHT);
    const Box all{0, 0, HANDLE_WIDTH, HANDLE_HEIGHT};
    draw::PanelStyle st;
    st.top = palette::GOLD_LIGHT;
    st.bottom = palette::GOLD_DARK;
    st.border = Rgba::hex(0x5A420F);
    st.borderWidth = 1.5f;
    st.highlight = Rgba(1, 1, 1, 0.5f);
    draw::panel(c, 3, 3, HANDLE_WIDTH - 3.0f, HANDLE_HEIGHT - 4.0f, 13, st);
    for (int i = -1; i <= 1; ++i) {
        const float x = HANDLE_WIDTH * 0.5f + i * 7;
        c.fill(all, [&](float px, float py) { return sdf::capsule(px, py, x, 11, x, HANDLE_HEIGHT - 12.0f, 1.2f); },
               paint::solid(Rgba::hex(0x6A4E12, 0.8f)));
    }
    return c;
}

// Repeats the track backing's colours and gold border at nearly the same opacity, so change the
// two together.
Canvas SliderPainter::buttonPanel() const {
    Canvas c(PANEL_WIDTH, PANEL_HEIGHT);
    const Box all{0, 0, PANEL_WIDTH, PANEL_HEIGHT};
    auto body = draw::rounded(2, 2, PANEL_WIDTH - 2.0f, PANEL_HEIGHT - 2.0f, 16);
    c.fill(all, body, paint::vertical(0, PANEL_HEIGHT, Rgba::hex(0x1B2428, 0.88f), Rgba::hex(0x0B1012, 0.88f)));
    c.fill(all, draw::stroke(draw::inset(body, 0.75f), 1.5f), paint::solid(palette::GOLD.withAlpha(0.6f)));
    return c;
}

Canvas SliderPainter::button() const {
    Canvas c(BUTTON_WIDTH, BUTTON_HEIGHT);
    draw::PanelStyle st;
    st.top = LIGHT_TOP;
    st.bottom = LIGHT_BOTTOM;
    st.border = Rgba::hex(0x7F9AB8);
    st.borderWidth = 1.5f;
    st.highlight = Rgba(1, 1, 1, 0);
    st.shadowY = 3;
    // The bottom margin is 5 px against 3 on the other sides, leaving more space where the lowered
    // shadow falls.
    draw::panel(c, 3, 3, BUTTON_WIDTH - 3.0f, BUTTON_HEIGHT - 5.0f, 12, st);
    return c;
}

Canvas SliderPainter::thinScale() const {
    Canvas c(SCALE_WIDTH, SCALE_HEIGHT);
    const Box all{0, 0, SCALE_WIDTH, SCALE_HEIGHT};
    auto groove = draw::rounded(6, 5, SCALE_WIDTH - 6.0f, SCALE_HEIGHT - 5.0f, 4);
    c.fill(all, groove, paint::vertical(5, SCALE_HEIGHT - 5.0f, Rgba::hex(0x2A1B10, 0.9f), Rgba::hex(0x5A3E26, 0.9f)));
    // The negative inset moves the outline 1 px outwards, so the light rim surrounds the groove
    // instead of covering its edge.
    c.fill(all, draw::stroke(draw::inset(groove, -1), 1.0f), paint::solid(Rgba(1, 1, 1, 0.6f)));
    return c;
}

Canvas SliderPainter::knob() const {
    Canvas c(KNOB_SIZE, KNOB_SIZE);
    const Box all{0, 0, KNOB_SIZE, KNOB_SIZE};
    // Raised by 1 px, since the shadow is shifted down by 2.
    const float cx = KNOB_SIZE * 0.5f, cy = KNOB_SIZE * 0.5f - 1;
    draw::shadow(c, all, draw::disc(cx, cy, 14), 0, 2, 2, Rgba(0, 0, 0, 0.5f));
    c.fill(all, draw::disc(cx, cy, 14), paint::vertical(cy - 14, cy + 14, palette::GOLD_LIGHT, palette::GOLD_DARK));
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, 13.5f, 1.0f); }, paint::solid(Rgba::hex(0x5A420F)));
    // The gradient is the reverse of the outer disc's, dark at the top, which makes the centre
    // look hollowed.
    c.fill(all, draw::disc(cx, cy, 5), paint::vertical(cy - 5, cy + 5, palette::GOLD_DARK, palette::GOLD_LIGHT));
    return c;
}

// The knob is written as thinHandle, the partner of thinScale; handle() is the one for the big
// track.
void SliderPainter::writeAll(AssetWriter& out) const {
    out.writePng(assets::SLIDER.track, track());
    out.writePng(assets::SLIDER.display, display());
    out.writePng(assets::SLIDER.handle, handle());
    out.writePng(assets::SLIDER.buttonPanel, buttonPanel());
    out.writePng(assets::SLIDER.button, button());
    out.writePng(assets::SLIDER.thinScale, thinScale());
    out.writePng(assets::SLIDER.thinHandle, knob());
}

}  // namespace assetgen
