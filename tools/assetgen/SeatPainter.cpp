/*
 * Paints the pictures of a seat widget from distance functions and hands them to an AssetWriter as
 * PNGs. writeAll drives the work: for each picture it calls a drawing method, which builds its own
 * Canvas, paints it from back to front and returns it. The order of fills inside a method
 * therefore matters, since later ones cover earlier ones. The methods share no pixels, only the
 * header's sizes and, for icon captions, the text renderer. Image y grows downwards, so heights
 * the widget measures from the bottom are flipped.
 */
#include "SeatPainter.h"

#include <cmath>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"
#include "Palette.h"
#include "TextRenderer.h"

namespace assetgen {

namespace {

// Avatar centre in form image coordinates (the widget's (75, 88) measured from the bottom).
constexpr float AVATAR_X = 75, AVATAR_Y = SeatPainter::FORM_HEIGHT - 88;
// The socket in form() is drawn 3 px larger than this, so a dark rim shows around the avatar.
constexpr float AVATAR_RADIUS = 40;

}  // namespace

// Normal's colours are set first and the other looks replace them; geometry is the same for all
// three, so the widget can swap forms without moving anything.
Canvas SeatPainter::form(Look look) const {
    Canvas c(FORM_WIDTH, FORM_HEIGHT);
    const Box all{0, 0, FORM_WIDTH, FORM_HEIGHT};
    const float x0 = 10, y0 = 8, x1 = FORM_WIDTH - 10.0f, y1 = FORM_HEIGHT - 16.0f;
    auto body = draw::rounded(x0, y0, x1, y1, 14);

    Rgba top = tone(palette::PANEL, 0.12f).withAlpha(0.9f), bottom = tone(palette::PANEL, -0.3f).withAlpha(0.92f);
    Rgba edge = palette::PANEL_EDGE;
    if (look == Look::Dark) {
        top = Rgba::hex(0x15181A, 0.8f);
        bottom = Rgba::hex(0x0B0D0E, 0.85f);
        edge = Rgba::hex(0x30363A);
    } else if (look == Look::Light) {
        top = Rgba::hex(0x3A3A2A, 0.92f);
        bottom = Rgba::hex(0x1A1A12, 0.94f);
        edge = palette::GOLD_LIGHT;
        // Has to come before the body fill, which then covers the inner half and leaves the light
        // showing around the outside.
        draw::glow(c, all, draw::stroke(body, 4), 3, palette::GOLD.withAlpha(0.9f));
    }
    draw::shadow(c, all, body, 0, 3, 3, Rgba(0, 0, 0, 0.5f));
    c.fill(all, body, paint::vertical(y0, y1, top, bottom));
    // The info strip for name and chips.
    const float stripTop = FORM_HEIGHT - 50.0f;
    // Intersecting keeps what is both 3 px inside the body and below stripTop. With a height of
    // 140 the strip runs from y 90 to 121 and follows the body's rounded lower corners.
    c.fill(all, [&](float x, float y) { return sdf::intersect(body(x, y) + 3, stripTop - y); },
           paint::solid(Rgba(0, 0, 0, look == Look::Dark ? 0.2f : 0.3f)));
    // The avatar's socket.
    c.fill(all, draw::disc(AVATAR_X, AVATAR_Y, AVATAR_RADIUS + 3), paint::solid(Rgba(0, 0, 0, 0.45f)));
    // The ring reaches 44 px from the centre at y 52, so its top touches the body's top edge at y
    // 8.
    c.fill(all, [](float x, float y) { return sdf::ring(x, y, AVATAR_X, AVATAR_Y, AVATAR_RADIUS + 3, 1.0f); },
           paint::solid(edge.withAlpha(0.6f)));
    // Drawn last so that the socket and its ring, which reach the top edge, don't cover the
    // border.
    c.fill(all, draw::stroke(draw::inset(body, 0.75f), look == Look::Light ? 2.2f : 1.5f), paint::solid(edge));
    return c;
}

// The lit plate is one pixel taller than the others, so everything here is measured from h, not
// from PLATE_HEIGHT.
Canvas SeatPainter::plate(Look look) const {
    const int h = look == Look::Light ? LIGHT_PLATE_HEIGHT : PLATE_HEIGHT;
    Canvas c(PLATE_WIDTH, h);
    const Box all{0, 0, PLATE_WIDTH, h};
    // Only vertical shading: the plate is stretched sideways through a 2-pixel column at x 5.
    auto body = draw::rounded(0.5f, 0.5f, PLATE_WIDTH - 0.5f, h - 0.5f, 3);
    Rgba top = Rgba::hex(0x050708, 0.85f), bottom = Rgba::hex(0x1A2126, 0.85f), edge = Rgba::hex(0x56666E);
    if (look == Look::Dark) {
        top = Rgba::hex(0x050506, 0.7f);
        bottom = Rgba::hex(0x101214, 0.7f);
        edge = Rgba::hex(0x2C3134);
    } else if (look == Look::Light) {
        top = Rgba::hex(0x1C1606, 0.9f);
        bottom = Rgba::hex(0x352A0C, 0.9f);
        edge = palette::GOLD;
    }
    // The colour depends on y alone. The corners end at x 3.5 (0.5 + radius 3), so the column at x
    // 5 holds only straight edges and can be stretched without smearing a curve.
    c.fill(all, body, paint::vertical(0, static_cast<float>(h), top, bottom));
    c.fill(all, draw::stroke(draw::inset(body, 0.6f), 1.2f), paint::solid(edge));
    return c;
}

// Layers from the back: a faint full ring, a soft glow, the two fading arcs, then a bright head on
// each arc.
Canvas SeatPainter::ring() const {
    Canvas c(RING_SIZE, RING_SIZE);
    const Box all{0, 0, RING_SIZE, RING_SIZE};
    const float cx = RING_SIZE * 0.5f, cy = RING_SIZE * 0.5f, r = 45;
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, r, 2.0f); }, paint::solid(palette::GOLD.withAlpha(0.35f)));
    // Two bright tails chasing each other: the widget turns the ring all the time.
    auto tail = [&](float x, float y) {
        // atan2 gives -pi..pi; negative angles are moved up a turn so that fmod sees 0..2 pi. An
        // angle of -pi/2 becomes 3 pi/2 and gives phase 0.5, the same as pi/2 on the opposite
        // side.
        float a = std::atan2(y - cy, x - cx);
        a = a < 0 ? a + 6.2831853f : a;
        const float phase = std::fmod(a, 3.14159265f) / 3.14159265f;  // 0 .. 1 along each half
        return phase;
    };
    // The arcs get a canvas of their own and are laid over the glow afterwards. Squaring the phase
    // keeps the tail faint for longer: halfway along it is only a quarter of the way to
    // GOLD_LIGHT.
    Canvas arcs(RING_SIZE, RING_SIZE);
    arcs.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, r, 3.0f); }, [&](float x, float y) {
        const float t = tail(x, y);
        return mix(palette::GOLD.withAlpha(0), palette::GOLD_LIGHT, t * t);
    });
    draw::glow(c, all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, r, 3.0f); }, 3, Rgba(1, 0.85f, 0.4f, 0.25f));
    c.draw(arcs, 0, 0);
    // The phase drops from 1 to 0 at pi and 2 pi, which would leave a blunt cut. Each head sits
    // 0.05 rad before it, about 2.25 px at radius 45, and its 3.5 px disc covers the cut and the
    // arc's full thickness.
    for (float a : {3.14159265f, 6.2831853f}) {
        const float hx = cx + r * std::cos(a - 0.05f), hy = cy + r * std::sin(a - 0.05f);
        draw::glow(c, Box::around(hx, hy, 12, 12), draw::disc(hx, hy, 4), 3, Rgba(1, 0.95f, 0.7f, 0.9f));
        c.fill(Box::around(hx, hy, 6, 6), draw::disc(hx, hy, 3.5f), paint::solid(Rgba(1, 1, 0.9f)));
    }
    return c;
}

// With the picture's bottom centre at (55, 40) in the widget, the light's centre lands at 55 + 20
// = 75 and 40 + 48 = 88, the avatar's position.
Canvas SeatPainter::glow() const {
    Canvas c(GLOW_WIDTH, GLOW_HEIGHT);
    // Centred on the avatar once the widget places it (bottom centre at x 55 or 95, y 40).
    const float cx = GLOW_WIDTH * 0.5f + 20, cy = GLOW_HEIGHT - 48.0f;
    c.flood([&](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float d = sdf::length(dx / 92, dy / 80);
        const float a = std::atan2(dy, dx);
        // |cos 6a| peaks twelve times a turn, and the cube narrows the peaks into rays. Brightness
        // swings between 0.55 and 1; without fabs every other ray would turn into a dip of 0.1.
        const float rays = 0.55f + 0.45f * std::pow(std::fabs(std::cos(a * 6)), 3.0f);
        // Clamp before pow: beyond the ellipse 1 - d is negative, and a fractional power of that
        // is NaN. At d = 0.5 this gives about 0.33.
        const float body = std::pow(clamp01(1 - d), 1.6f);
        return Rgba(1.0f, 0.86f, 0.42f, clamp01(body * rays * 0.95f));
    });
    return c;
}

// The button on top goes first because the disc, whose top is at y 4, has to cover its lower end,
// which reaches y 6.
Canvas SeatPainter::timer() const {
    Canvas c(TIMER_SIZE, TIMER_SIZE);
    const Box all{0, 0, TIMER_SIZE, TIMER_SIZE};
    const float cx = TIMER_SIZE * 0.5f, cy = TIMER_SIZE * 0.5f;
    c.fill(all, draw::rounded(cx - 4, 0.5f, cx + 4, 6, 2), paint::solid(Rgba::hex(0xF29B30)));
    draw::shadow(c, all, draw::disc(cx, cy, 18), 0, 1, 1, Rgba(0, 0, 0, 0.6f));
    c.fill(all, draw::disc(cx, cy, 18), paint::vertical(cy - 18, cy + 18, Rgba::hex(0x343C42), Rgba::hex(0x15191C)));
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, 17, 1.8f); }, paint::solid(Rgba::hex(0xF29B30)));
    return c;
}

// The caption must have at least one character, since caption[1] is read unchecked to pick the
// size.
Canvas SeatPainter::roleIcon(const char* caption, Rgba color, Rgba ink) const {
    Canvas c(ROLE_SIZE, ROLE_SIZE);
    const Box all{0, 0, ROLE_SIZE, ROLE_SIZE};
    const float cx = ROLE_SIZE * 0.5f, cy = ROLE_SIZE * 0.5f, r = 13;
    draw::shadow(c, all, draw::disc(cx, cy, r), 0, 1, 1, Rgba(0, 0, 0, 0.6f));
    // The gradient's centre lies up and to the left of the disc's, so the icon looks lit from
    // there.
    c.fill(all, draw::disc(cx, cy, r), paint::radial(cx - 4, cy - 5, 18, tone(color, 0.35f), tone(color, -0.15f)));
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, r - 1, 1.0f); }, paint::solid(tone(color, -0.45f)));
    // One letter such as "D" gets size 18; longer captions such as "SB" drop to 13 to fit the
    // disc.
    const int size = caption[1] == '\0' ? 18 : 13;
    text_.drawCentred(c, TextStyle::plain(Face::SansCondensedBold, size, ink), caption, cx, cy);
    return c;
}

// The chip ends at x 21 and the plate's right curve starts at x 34, so the column at x 23 crosses
// only straight plate and stretching leaves both ends alone.
Canvas SeatPainter::bidPlate() const {
    Canvas c(BID_WIDTH, BID_HEIGHT);
    const Box all{0, 0, BID_WIDTH, BID_HEIGHT};
    // Plate (stretched through the column at x 23), then the chip on its left end.
    auto body = draw::rounded(8, 1.5f, BID_WIDTH - 0.5f, BID_HEIGHT - 1.5f, 9.5f);
    c.fill(all, body, paint::vertical(1.5f, BID_HEIGHT - 1.5f, Rgba::hex(0x0A0D0F, 0.72f), Rgba::hex(0x1C2227, 0.72f)));
    c.fill(all, draw::stroke(draw::inset(body, 0.5f), 1.0f), paint::solid(palette::GOLD.withAlpha(0.55f)));
    const float cx = 11, cy = BID_HEIGHT * 0.5f;
    const Rgba chip = Rgba::hex(0xC62A32);
    c.fill(all, draw::disc(cx, cy, 10), paint::solid(tone(chip, -0.4f)));
    c.fill(all, draw::disc(cx, cy, 9.2f), paint::radial(cx - 3, cy - 3, 12, tone(chip, 0.2f), chip));
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees. Each dash is cut off at radius 9.2, which keeps the chip's darker
        // rim, out to 10, unbroken.
        const float a = i * 1.0471976f;
        c.fill(all, [&](float x, float y) {
            return sdf::intersect(sdf::capsule(x, y, cx + std::cos(a) * 6.5f, cy + std::sin(a) * 6.5f, cx + std::cos(a) * 9.5f,
                                               cy + std::sin(a) * 9.5f, 1.5f),
                                  sdf::circle(x, y, cx, cy, 9.2f));
        }, paint::solid(Rgba(1, 1, 1, 0.95f)));
    }
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, 5, 0.7f); }, paint::solid(Rgba(1, 1, 1, 0.8f)));
    return c;
}

// A left-pointing arrow, symmetric about y 15. Subtracting 1.2 from the distance grows the outline
// by that much and rounds its outer corners, so the tip reaches x 2.8 rather than 4.
Canvas SeatPainter::arrow() const {
    Canvas c(ARROW_WIDTH, ARROW_HEIGHT);
    const Box all{0, 0, ARROW_WIDTH, ARROW_HEIGHT};
    const std::vector<sdf::Point> shape = {{4, 15}, {18, 3}, {18, 10}, {36, 10}, {36, 20}, {18, 20}, {18, 27}};
    auto arrowShape = [&](float x, float y) { return sdf::polygon(x, y, shape) - 1.2f; };
    draw::shadow(c, all, arrowShape, 1, 2, 1, Rgba(0, 0, 0, 0.6f));
    c.fill(all, arrowShape, paint::vertical(3, 27, palette::GOLD_LIGHT, Rgba::hex(0xF2B61F)));
    c.fill(all, draw::stroke(draw::inset(arrowShape, 0.6f), 1.2f), paint::solid(Rgba::hex(0x6A4A08)));
    return c;
}

// The plates go out under the frame names, and roleIcon serves the dealer and both blinds. A new
// look needs a form and a plate here.
void SeatPainter::writeAll(AssetWriter& out) const {
    out.writePng(assets::SEAT.form, form(Look::Normal));
    out.writePng(assets::SEAT.formDark, form(Look::Dark));
    out.writePng(assets::SEAT.formLight, form(Look::Light));
    out.writePng(assets::SEAT.frame, plate(Look::Normal));
    out.writePng(assets::SEAT.frameDark, plate(Look::Dark));
    out.writePng(assets::SEAT.frameLight, plate(Look::Light));
    out.writePng(assets::SEAT.ring, ring());
    out.writePng(assets::SEAT.glow, glow());
    out.writePng(assets::SEAT.timer, timer());
    out.writePng(assets::SEAT.dealer, roleIcon("D", Rgba::hex(0xF4F4F0), Rgba::hex(0x1A1A1A)));
    out.writePng(assets::SEAT.smallBlind, roleIcon("SB", Rgba::hex(0x2F7FD0), Rgba(1, 1, 1)));
    out.writePng(assets::SEAT.bigBlind, roleIcon("BB", Rgba::hex(0xF0A81E), Rgba::hex(0x2A1A00)));
    out.writePng(assets::SEAT.bid, bidPlate());
    out.writePng(assets::SEAT.arrow, arrow());
}

}  // namespace assetgen
