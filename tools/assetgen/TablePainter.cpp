/*
 * Paints pictures in layers from back to front, each layer being a shape given as a signed
 * distance in pixels, negative inside, and a colour worked out per pixel. The table's shadow,
 * rail, inlay, felt and betting line all come from tableShape with different grow values, so they
 * follow the felt constants, while the room light, vignette and board places have fixed positions
 * of their own. Buttons are a panel with shading or an icon on top. The painter holds no state, so
 * its drawing methods can be called in any order; writeAll passes their canvases to the writer.
 */
#include "TablePainter.h"

#include <cmath>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"
#include "Palette.h"
#include "Random.h"

namespace assetgen {

namespace {

// The table in image coordinates (y down): a squared ellipse of felt inside a padded rail.
constexpr float TABLE_CX = 512, TABLE_CY = 275;
// These are half axes: the felt spans x 84 to 940 and y 79 to 471, and the rail adds 28 pixels all
// round. A power of 2 would give a plain ellipse; larger values push the outline towards a
// rectangle.
constexpr float FELT_A = 428, FELT_B = 196, TABLE_POWER = 2.6f;
constexpr float RAIL_WIDTH = 28;

// Centres of the five board cards (x) at design height 250, and their size at scale 0.6.
constexpr float BOARD_X[5] = {380, 446.8f, 513.6f, 580.4f, 647.2f};
// Design heights count up from the bottom of the 600-pixel screen and image rows count down, so
// 250 becomes row 350.
constexpr float BOARD_Y = 600 - 250;
// Cards 61.8 pixels wide with centres 66.8 apart leave gaps of 5.
constexpr float BOARD_CARD_W = 103 * 0.6f, BOARD_CARD_H = 144 * 0.6f;

// Smooth value noise in [0, 1) on a lattice of the given cell size.
float valueNoise(float x, float y, float cell, std::uint32_t seed) {
    const float gx = x / cell, gy = y / cell;
    // Unlike a plain cast, floor also rounds negative coordinates down, which keeps the fractions
    // below within 0 to 1. With cell 3, x = 7 falls in cell 2 at fraction 0.33.
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    // Smoothstep levels the blend off at the lattice points, so cell borders show no creases; 0.33
    // becomes about 0.26.
    const float tx = smoothstep(0, 1, gx - ix), ty = smoothstep(0, 1, gy - iy);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

auto tableShape(float grow) {
    // grow is captured by value because the returned shape outlives this call. Positive values lie
    // outside the felt's edge, negative ones inside it.
    return [grow](float x, float y) { return sdf::superellipse(x, y, TABLE_CX, TABLE_CY, FELT_A + grow, FELT_B + grow, TABLE_POWER); };
}

}  // namespace

Canvas TablePainter::background() const {
    Canvas c(SCREEN_WIDTH, SCREEN_HEIGHT);
    const Box all{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};

    // The room: dark, lit from above the table, with a faint grain.
    c.flood([](float x, float y) {
        // Light is 1 at (512, 260) and 0 from an ellipse of 700 by 420 pixels outwards. It is
        // squared below, so the corner (0, 0), with light 0.04, is practically ROOM_DARK.
        const float light = 1.0f - clamp01(sdf::length((x - 512) / 700, (y - 260) / 420));
        const float grain = (valueNoise(x, y, 3, 11) - 0.5f) * 0.05f;
        return tone(mix(palette::ROOM_DARK, palette::ROOM, light * light), grain);
    });

    // Shadow of the table on the floor.
    draw::shadow(c, all, tableShape(RAIL_WIDTH), 0, 10, 10, Rgba(0, 0, 0, 0.7f));

    // The rail: a padded leather cushion with a highlight along its top.
    auto outer = tableShape(RAIL_WIDTH);
    auto inner = tableShape(0);
    c.fill(all, [&](float x, float y) { return sdf::subtract(outer(x, y), inner(x, y)); }, [&](float x, float y) {
        const float t = clamp01(-outer(x, y) / RAIL_WIDTH);  // 0 at the outer edge, 1 at the felt
        const float cushion = std::sin(t * 3.14159f);
        // This is 0 from the table's centre line downwards, so the sheen's peak is 0.25 on the
        // lower half and rises to about 0.6 at the top of the rail.
        const float top = clamp01((TABLE_CY - y) / 230.0f);
        // A narrow bell around t = 0.38, a little outside the cushion's crest at t = 0.5.
        const float sheen = std::exp(-std::pow((t - 0.38f) / 0.12f, 2.0f)) * (0.25f + 0.35f * top);
        const float grain = (valueNoise(x, y, 2, 5) - 0.5f) * 0.06f;
        return tone(mix(palette::RAIL_DARK, palette::RAIL, 0.35f + 0.65f * cushion), sheen + grain);
    });
    // Gold inlay between rail and felt.
    c.fill(all, draw::stroke(tableShape(2.5f), 2.2f), paint::solid(palette::GOLD.withAlpha(0.85f)));

    // The felt with its weave, darker towards the rail.
    c.fill(all, inner, [&](float x, float y) {
        // The brightest point lies 20 pixels above the table's centre. Because r is squared below,
        // a point halfway out is only a quarter of the way to FELT_DARK.
        const float r = clamp01(sdf::length((x - TABLE_CX) / FELT_A, (y - TABLE_CY + 20) / FELT_B));
        // Cells of 1.5 pixels give the threads and cells of 24 pixels give soft blotches; together
        // they shift the tone by at most 0.06 either way.
        const float weave = (valueNoise(x, y, 1.5f, 3) - 0.5f) * 0.07f + (valueNoise(x, y, 24, 4) - 0.5f) * 0.05f;
        return tone(mix(tone(palette::FELT, 0.12f), palette::FELT_DARK, r * r), weave);
    });
    // Inner shadow cast by the rail.
    c.fill(all, [&](float x, float y) { return sdf::intersect(inner(x, y), -(inner(x, y) + 14)); },
           [&](float x, float y) { return Rgba(0, 0, 0, 0.35f * (1 - clamp01(-inner(x, y) / 14))); });

    // Betting line and the five board places.
    c.fill(all, draw::stroke(tableShape(-38), 1.6f), paint::solid(palette::FELT_LINE.withAlpha(0.45f)));
    for (float bx : BOARD_X) {
        auto slot = draw::rounded(bx - BOARD_CARD_W * 0.5f, BOARD_Y - BOARD_CARD_H * 0.5f, bx + BOARD_CARD_W * 0.5f,
                                  BOARD_Y + BOARD_CARD_H * 0.5f, 5);
        // The slot reaches 30.9 by 43.2 pixels from its centre, so this box leaves 2 to 3 pixels
        // for the line around it. Larger cards need a larger box.
        const Box box = Box::of(bx - 33, BOARD_Y - 46, bx + 33, BOARD_Y + 46);
        c.fill(box, slot, paint::solid(Rgba(0, 0, 0, 0.08f)));
        c.fill(box, draw::stroke(slot, 1.4f), paint::solid(palette::FELT_LINE.withAlpha(0.35f)));
    }

    // Vignette.
    c.flood([](float x, float y) {
        // Clear up to d = 0.75, which takes in nearly the whole table, and darkest from 1.25. The
        // corner (0, 0) has d = 1.14 and gets an alpha of about 0.4.
        const float d = sdf::length((x - 512) / 620, (y - 300) / 380);
        return Rgba(0, 0, 0, 0.45f * smoothstep(0.75f, 1.25f, d));
    });
    return c;
}

Canvas TablePainter::actionButton(Rgba color, int height, bool pressed) const {
    Canvas c(ACTION_WIDTH, height);
    // The bottom margin is one pixel larger than the others, since the panel moves down by 1 when
    // pressed and its shadow falls downwards.
    const float x0 = 3, y0 = 3, x1 = ACTION_WIDTH - 3.0f, y1 = height - 4.0f, r = 12;
    const Rgba base = pressed ? mix(color, palette::DISABLED, 0.65f) : color;
    draw::PanelStyle st;
    // A raised button runs from clearly lighter to darker than its base, which makes it bulge; a
    // pressed one is darker from the top on and looks flat.
    st.top = tone(base, pressed ? -0.05f : 0.28f);
    st.bottom = tone(base, pressed ? -0.35f : -0.3f);
    st.border = tone(base, -0.55f);
    st.borderWidth = 1.5f;
    st.highlight = pressed ? Rgba(1, 1, 1, 0.06f) : Rgba(1, 1, 1, 0.35f);
    st.shadowY = pressed ? 1 : 3;
    draw::panel(c, x0, y0 + (pressed ? 1.0f : 0.0f), x1, y1 + (pressed ? 1.0f : 0.0f), r, st);
    if (!pressed) {
        // Gloss on the upper half.
        c.fill(Box{0, 0, ACTION_WIDTH, height}, [&](float x, float y) {
            return sdf::intersect(sdf::roundedBox(x, y, x0 + 3, y0 + 2, x1 - 3, y0 + (y1 - y0) * 0.48f, r - 3), 0.0f);
        }, paint::vertical(y0, y0 + (y1 - y0) * 0.5f, Rgba(1, 1, 1, 0.22f), Rgba(1, 1, 1, 0.04f)));
    } else {
        // Pressed and disabled buttons look sunk in.
        c.fill(Box{0, 0, ACTION_WIDTH, height}, [&](float x, float y) {
            const float d = sdf::roundedBox(x, y, x0, y0 + 1, x1, y1 + 1, r);
            // The second term is negative only where d > -4, so the intersection leaves a rim 4
            // pixels wide inside the edge. The shape is shifted by 1 to match the pressed panel.
            return sdf::intersect(d, -(d + 4));
        }, paint::solid(Rgba(0, 0, 0, 0.18f)));
    }
    return c;
}

Canvas TablePainter::cornerButton(Corner corner, bool pressed) const {
    Canvas c(CORNER_WIDTH, CORNER_HEIGHT);
    const Box all{0, 0, CORNER_WIDTH, CORNER_HEIGHT};
    draw::PanelStyle st;
    st.top = pressed ? Rgba::hex(0x0C1114, 0.9f) : Rgba::hex(0x2A353B, 0.88f);
    st.bottom = pressed ? Rgba::hex(0x080B0D, 0.9f) : Rgba::hex(0x12191D, 0.88f);
    st.border = palette::GOLD.withAlpha(pressed ? 0.35f : 0.7f);
    st.borderWidth = 1.5f;
    draw::panel(c, 7, 6, CORNER_WIDTH - 7.0f, CORNER_HEIGHT - 8.0f, 12, st);
    const Rgba icon = pressed ? Rgba::hex(0x9AA3A8) : Rgba(1, 1, 1);
    // This is the centre of the panel, not of the canvas: the panel spans y 6 to 48, so its middle
    // is 27 rather than 28.
    const float cx = CORNER_WIDTH * 0.5f, cy = (CORNER_HEIGHT - 2) * 0.5f;
    if (corner == Corner::Options) {
        c.fill(all, [&](float x, float y) { return draw::gear(x, y, cx, cy, 10.5f, 8); }, paint::solid(icon));
    } else if (corner == Corner::Hands) {
        // A list: three lines, each with its bullet.
        for (int row = -1; row <= 1; ++row) {
            // The rows lie at y 19, 27 and 35. Bullet and line together span x 25.4 to 55.2, which
            // keeps the list centred on cx = 40.
            const float y0 = cy + row * 8.0f;
            c.fill(all, [&](float x, float y) {
                return sdf::unite(sdf::circle(x, y, cx - 12, y0, 2.6f), sdf::capsule(x, y, cx - 5, y0, cx + 13, y0, 2.2f));
            }, paint::solid(icon));
        }
    } else {
        // An arrow pointing left: shaft and head.
        c.fill(all, [&](float x, float y) {
            // The three round-ended strokes share the point (cx - 11, cy), so the tip closes
            // without a notch.
            return sdf::unite(sdf::capsule(x, y, cx - 11, cy, cx + 12, cy, 2.6f),
                              sdf::unite(sdf::capsule(x, y, cx - 11, cy, cx - 2, cy - 9, 2.6f), sdf::capsule(x, y, cx - 11, cy, cx - 2, cy + 9, 2.6f)));
        }, paint::solid(icon));
    }
    return c;
}

Canvas TablePainter::potPlate() const {
    // The corners curve only within 16 pixels of the edges, the 2-pixel margin plus the radius of
    // 14. A larger margin or radius must still fit inside the cap insets, or stretching distorts
    // the curves.
    Canvas c(POT_WIDTH, POT_HEIGHT);
    const Box all{0, 0, POT_WIDTH, POT_HEIGHT};
    // Plain along both axes inside the corners: the plate is stretched by its cap insets.
    auto body = draw::rounded(2, 2, POT_WIDTH - 2.0f, POT_HEIGHT - 2.0f, 14);
    c.fill(all, body, paint::solid(Rgba::hex(0x07130E, 0.8f)));
    c.fill(all, draw::stroke(draw::inset(body, 1), 1.6f), paint::solid(palette::GOLD.withAlpha(0.75f)));
    c.fill(all, draw::stroke(draw::inset(body, 4), 1.0f), paint::solid(Rgba(1, 1, 1, 0.07f)));
    return c;
}

void TablePainter::writeAll(AssetWriter& out) const {
    out.writePng(assets::TABLE.background, background());
    out.writePng(assets::TABLE.back, cornerButton(Corner::Back, false));
    out.writePng(assets::TABLE.backPressed, cornerButton(Corner::Back, true));
    out.writePng(assets::TABLE.options, cornerButton(Corner::Options, false));
    out.writePng(assets::TABLE.optionsPressed, cornerButton(Corner::Options, true));
    out.writePng(assets::TABLE.hands, cornerButton(Corner::Hands, false));
    out.writePng(assets::TABLE.handsPressed, cornerButton(Corner::Hands, true));
    // The last argument selects the pressed look. Call is the one button that is also drawn at the
    // taller height.
    out.writePng(assets::TABLE.call, actionButton(palette::ACTION_GREEN, ACTION_HEIGHT, false));
    out.writePng(assets::TABLE.callPressed, actionButton(palette::ACTION_GREEN, ACTION_HEIGHT, true));
    out.writePng(assets::TABLE.callTall, actionButton(palette::ACTION_GREEN, ACTION_TALL_HEIGHT, false));
    out.writePng(assets::TABLE.callTallPressed, actionButton(palette::ACTION_GREEN, ACTION_TALL_HEIGHT, true));
    out.writePng(assets::TABLE.check, actionButton(palette::ACTION_BLUE, ACTION_HEIGHT, false));
    out.writePng(assets::TABLE.checkPressed, actionButton(palette::ACTION_BLUE, ACTION_HEIGHT, true));
    out.writePng(assets::TABLE.fold, actionButton(palette::ACTION_RED, ACTION_HEIGHT, false));
    out.writePng(assets::TABLE.foldPressed, actionButton(palette::ACTION_RED, ACTION_HEIGHT, true));
    out.writePng(assets::TABLE.pot, potPlate());
}

}  // namespace assetgen
