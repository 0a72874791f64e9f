/*
 * Paints the menu's pictures in code and writes them out as PNG files. Each painting method builds
 * a fresh canvas by laying shapes over one another, so within a method the order of the fills
 * decides what covers what. The backdrop also takes card faces from the card painter and text from
 * the text renderer, and chip() serves both the chips plate and the separate chip pictures.
 * writeAll() calls every painter and pairs the results with the asset paths, with a normal and a
 * pressed form for the Play button and the icons.
 */
#include "MenuPainter.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "CardPainter.h"
#include "Draw.h"
#include "Palette.h"
#include "Random.h"
#include "TextRenderer.h"

namespace assetgen {

namespace {

constexpr int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 600;
// Indexed by picture number in writeAll(), so assets::MENU.chipPictures must not exceed the three
// entries here.
const Rgba CHIP_COLORS[3] = {Rgba::hex(0xC62A32), Rgba::hex(0x2F6FD0), Rgba::hex(0x24282C)};

// The title's card fan: card indices (A spades, K hearts, Q clubs, J diamonds, 10 spades).
constexpr int FAN_CARDS[5] = {51, 11, 36, 22, 47};

// Corners of a five-pointed star, for sdf::polygon. Ten points lie 36 degrees apart, outer and
// inner by turns; the first is straight up because y grows downwards, and the rest follow
// clockwise.
std::vector<sdf::Point> starPoints(float cx, float cy, float rOuter, float rInner) {
    std::vector<sdf::Point> v;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? rOuter : rInner;
        const float a = 3.14159265f * i / 5;
        v.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return v;
}

// A short stack of chips seen slightly from above, for the backdrop.
void chipStack(Canvas& c, float cx, float bottom, int count, Rgba color) {
    // The top face of the highest chip is centred at bottom - count * 7 and reaches 9 pixels above
    // that, so 20 leaves room for its soft edge. A thicker chip needs the 7 changed here and in
    // the loop alike.
    const Box box = Box::of(cx - 30, bottom - count * 7 - 20, cx + 30, bottom + 12);
    draw::shadow(c, box, [&](float x, float y) { return sdf::ellipse(x, y, cx + 4, bottom + 4, 28, 10); }, 0, 0, 4, Rgba(0, 0, 0, 0.5f));
    for (int i = 0; i < count; ++i) {
        // Chips go from the bottom up, 7 pixels apart, which is also their thickness: each one
        // stands on the top face of the one before and covers part of it.
        const float y = bottom - i * 7.0f;
        c.fill(box, [&](float x, float yy) { return sdf::unite(sdf::ellipse(x, yy, cx, y, 26, 9), sdf::roundedBox(x, yy, cx - 26, y - 7, cx + 26, y, 0)); },
               [&](float x, float) {
                   // Light marks 4 pixels wide repeat every 13. The 100 keeps the dividend
                   // positive, since fmod keeps its sign: without it everything left of the centre
                   // would give a value below 4 and turn light.
                   const float stripe = std::fmod(x - cx + 100, 13.0f) < 4 ? 1.0f : 0.0f;
                   return mix(tone(color, -0.3f), Rgba(0.95f, 0.95f, 0.95f), stripe * 0.8f);
               });
        c.fill(box, [&](float x, float yy) { return sdf::ellipse(x, yy, cx, y - 7, 26, 9); }, paint::radial(cx - 6, y - 10, 30, tone(color, 0.2f), color));
        c.fill(box, [&](float x, float yy) { return std::fabs(sdf::ellipse(x, yy, cx, y - 7, 17, 6)) - 0.8f; }, paint::solid(Rgba(1, 1, 1, 0.7f)));
    }
}

}  // namespace

Canvas MenuPainter::background() const {
    Canvas c(SCREEN_WIDTH, SCREEN_HEIGHT);
    const Box all{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    c.flood([](float x, float y) {
        // Distance from (512, 280) in an ellipse, reaching 1 at 640 pixels across or 420 down; it
        // drives the change from the lighter to the darker green.
        const float d = clamp01(sdf::length((x - 512) / 640, (y - 280) / 420));
        // Diagonal coordinates: u and v are whole numbers along two sets of slanting lines that
        // repeat every 22 pixels across. The point (30, 14) has u = 2 and so lies on a line. The
        // smaller distance to a whole number decides, which makes the two sets cross into a
        // lattice of diamonds.
        const float u = (x + y) / 22, v = (x - y) / 22;
        const float lattice = std::min(std::fabs(u - std::round(u)), std::fabs(v - std::round(v)));
        const float grain = (hashNoise(static_cast<int>(x), static_cast<int>(y), 9) - 0.5f) * 0.03f;
        return tone(mix(Rgba::hex(0x1A8A50), Rgba::hex(0x04301A), d), grain + (lattice < 0.04f ? 0.035f : 0.0f));
    });
    // A soft light behind the title.
    c.flood([](float x, float y) {
        // Strongest at (512, 250) and gone at the edge of a 330 by 210 ellipse; the clamp keeps
        // the opacity from going negative outside it.
        const float d = sdf::length((x - 512) / 330, (y - 250) / 210);
        return Rgba(1, 0.95f, 0.7f, 0.16f * clamp01(1 - d));
    });

    // Top bar holding the level panel and the chips plate.
    c.fill(all, draw::rounded(232, 20, 740, 56, 18), paint::solid(Rgba(0, 0, 0, 0.35f)));
    c.fill(all, draw::stroke(draw::rounded(232, 20, 740, 56, 18), 1.2f), paint::solid(palette::GOLD.withAlpha(0.35f)));

    // A fan of cards above the title.
    const float pivotX = 512, pivotY = 420, fanRadius = 200;
    for (int i = 0; i < 5; ++i) {
        // Angles run from -20 to 20 degrees in steps of 10, on a circle around a pivot below the
        // title. The middle card is centred at (512, 220), the first at about (444, 232).
        const float angle = (i - 2) * 10.0f * 3.14159265f / 180.0f;
        const Canvas card = cards_.face(0, FAN_CARDS[i]);
        const float cx = pivotX + fanRadius * std::sin(angle), cy = pivotY - fanRadius * std::cos(angle);
        // Read from right to left: the card's centre is moved to the origin, turned there, then
        // carried to its place on the circle. Without the first step it would turn about its
        // corner.
        const Affine place = Affine::translate(cx, cy) * Affine::rotate(angle) * Affine::translate(-card.width() * 0.5f, -card.height() * 0.5f);
        Canvas shade(SCREEN_WIDTH, SCREEN_HEIGHT);
        // The shadow's offset is applied after the rotation, so it falls 3 right and 5 down on the
        // screen however far the card is turned. Shadow and card are drawn in pairs, which lets
        // each shadow fall on the cards before it.
        shade.drawTransformed(card.silhouette(Rgba(0, 0, 0, 0.5f)), Affine::translate(3, 5) * place);
        c.draw(shade.blurred(3), 0, 0);
        c.drawTransformed(card, place);
    }
    chipStack(c, 215, 395, 5, CHIP_COLORS[0]);
    chipStack(c, 262, 410, 3, CHIP_COLORS[1]);
    chipStack(c, 809, 395, 6, CHIP_COLORS[2]);
    chipStack(c, 762, 410, 2, CHIP_COLORS[0]);

    const TextStyle title = TextStyle::plain(Face::SerifBold, 66, Rgba(1, 1, 1))
                                .gradient(Rgba::hex(0xFFF1B0), Rgba::hex(0xD99A1E))
                                .outlined(3, Rgba::hex(0x3A2205))
                                .shadowed(0, 5, 3, Rgba(0, 0, 0, 0.6f));
    text_.draw(c, title, "NINE SEATS", 512, 372, 0.5f);
    const TextStyle sub = TextStyle::plain(Face::SansBold, 30, Rgba::hex(0xF6EBD0)).shadowed(0, 2, 2, Rgba(0, 0, 0, 0.6f));
    text_.draw(c, sub, "T E X A S   H O L D ' E M", 512, 418, 0.5f);

    // Darkened edges, laid last so that they tone down everything drawn so far. Nothing changes up
    // to d = 0.8; in the screen's corners d is about 1.19, which gives roughly 0.44 black.
    c.flood([](float x, float y) {
        const float d = sdf::length((x - 512) / 600, (y - 300) / 360);
        return Rgba(0, 0, 0, 0.5f * smoothstep(0.8f, 1.3f, d));
    });
    return c;
}

Canvas MenuPainter::progressFrame() const {
    Canvas c(PROGRESS_WIDTH, PROGRESS_HEIGHT);
    const Box all{0, 0, PROGRESS_WIDTH, PROGRESS_HEIGHT};
    auto body = draw::rounded(0.5f, 1, PROGRESS_WIDTH - 0.5f, PROGRESS_HEIGHT - 1.0f, 13);
    c.fill(all, body, paint::vertical(0, PROGRESS_HEIGHT, Rgba::hex(0x1A2226, 0.92f), Rgba::hex(0x0A0E10, 0.92f)));
    // The groove for the fill: with the fill 5 units in from the frame, this leaves a dark rim of
    // 1 pixel around it (223 by 22 against 221 by 20).
    c.fill(all, draw::rounded(4, 4, PROGRESS_WIDTH - 4.0f, PROGRESS_HEIGHT - 4.0f, 10), paint::solid(Rgba(0, 0, 0, 0.5f)));
    // A stroke is centred on its outline, so the outline is first moved in by half the stroke's
    // width. The gold then covers the outermost 1.5 pixels of the body and none of it spills
    // outside.
    c.fill(all, draw::stroke(draw::inset(body, 0.75f), 1.5f), paint::solid(palette::GOLD.withAlpha(0.75f)));
    return c;
}

Canvas MenuPainter::progressFill() const {
    Canvas c(FILL_WIDTH, FILL_HEIGHT);
    const Box all{0, 0, FILL_WIDTH, FILL_HEIGHT};
    // Rounded ends within the outer thirds; plain in the middle third, which stretches.
    auto body = draw::rounded(0, 0, FILL_WIDTH, FILL_HEIGHT, 6);
    c.fill(all, body, paint::vertical(0, FILL_HEIGHT, Rgba::hex(0x8BEA7E), Rgba::hex(0x1B8E3E)));
    // A gloss on the upper part: the body shrunk by 2 pixels, cut off below y = 8. It does not
    // vary across the middle third either, so it stretches cleanly.
    c.fill(all, [&](float x, float y) { return sdf::intersect(body(x, y) + 2, y - 8); }, paint::solid(Rgba(1, 1, 1, 0.25f)));
    return c;
}

Canvas MenuPainter::chipsPlate() const {
    Canvas c(SCORE_WIDTH, SCORE_HEIGHT);
    const Box all{0, 0, SCORE_WIDTH, SCORE_HEIGHT};
    auto body = draw::rounded(0.5f, 1, SCORE_WIDTH - 0.5f, SCORE_HEIGHT - 1.0f, 13);
    c.fill(all, body, paint::vertical(0, SCORE_HEIGHT, Rgba::hex(0x1A2226, 0.92f), Rgba::hex(0x0A0E10, 0.92f)));
    c.fill(all, draw::stroke(draw::inset(body, 0.75f), 1.5f), paint::solid(palette::GOLD.withAlpha(0.75f)));
    // A 24 pixel chip placed 3 down leaves 3 below it in the plate's 30.
    c.draw(chip(CHIP_COLORS[0], 24), 4, 3);
    return c;
}

Canvas MenuPainter::bonusButton() const {
    Canvas c(BONUS_WIDTH, BONUS_HEIGHT);
    const Box all{0, 0, BONUS_WIDTH, BONUS_HEIGHT};
    draw::PanelStyle st;
    st.top = Rgba::hex(0xF5A623);
    st.bottom = Rgba::hex(0xB8431F);
    st.border = Rgba::hex(0x5E1E08);
    st.borderWidth = 2;
    st.highlight = Rgba(1, 1, 1, 0.4f);
    st.shadowY = 3;
    st.shadowBlur = 3;
    // The panel stops 7 pixels above the canvas's bottom edge but only 4 from the other sides,
    // because the shadow is shifted down by 3 before it spreads.
    draw::panel(c, 4, 4, BONUS_WIDTH - 4.0f, BONUS_HEIGHT - 7.0f, 20, st);
    // A gift box on the left; the countdown label starts at x 100.
    const float gx = 50, gy = 34;
    const Rgba box = Rgba::hex(0x2E7DD1), ribbon = palette::GOLD_LIGHT;
    draw::shadow(c, all, draw::rounded(gx - 20, gy - 12, gx + 20, gy + 20, 4), 0, 2, 2, Rgba(0, 0, 0, 0.4f));
    c.fill(all, draw::rounded(gx - 18, gy - 4, gx + 18, gy + 20, 3), paint::vertical(gy - 4, gy + 20, tone(box, 0.15f), tone(box, -0.2f)));
    // The lid sticks out 3 pixels past the box on both sides and overlaps its top by 1, so no
    // background shows between them. The ribbon comes after both and runs over the two.
    c.fill(all, draw::rounded(gx - 21, gy - 13, gx + 21, gy - 3, 3), paint::vertical(gy - 13, gy - 3, tone(box, 0.3f), box));
    c.fill(all, draw::rounded(gx - 4, gy - 13, gx + 4, gy + 20, 1), paint::solid(ribbon));
    c.fill(all, [&](float x, float y) {
        return sdf::unite(sdf::ring(x, y, gx - 7, gy - 18, 5, 2), sdf::ring(x, y, gx + 7, gy - 18, 5, 2));
    }, paint::solid(ribbon));
    return c;
}

Canvas MenuPainter::playButton(bool pressed) const {
    Canvas c(PLAY_WIDTH, PLAY_HEIGHT);
    draw::PanelStyle st;
    st.top = pressed ? Rgba::hex(0xC98516) : Rgba::hex(0xFFC445);
    st.bottom = pressed ? Rgba::hex(0x8A4A00) : Rgba::hex(0xD9780A);
    st.border = Rgba::hex(0x6A3500);
    st.borderWidth = 2;
    st.highlight = Rgba(1, 1, 1, pressed ? 0.12f : 0.5f);
    st.shadowY = pressed ? 1 : 4;
    st.shadowBlur = 3;
    // Pressing moves the panel 2 pixels down while its shadow's offset shrinks from 4 to 1, so the
    // button seems to sink towards the surface. The canvas keeps its size, so the two pictures can
    // be swapped in place.
    const float dy = pressed ? 2.0f : 0.0f;
    draw::panel(c, 5, 4 + dy, PLAY_WIDTH - 5.0f, PLAY_HEIGHT - 9.0f + dy, 30, st);
    if (!pressed)
        c.fill(Box{0, 0, PLAY_WIDTH, PLAY_HEIGHT}, draw::rounded(14, 8, PLAY_WIDTH - 14.0f, PLAY_HEIGHT * 0.45f, 18),
               paint::vertical(8, PLAY_HEIGHT * 0.45f, Rgba(1, 1, 1, 0.3f), Rgba(1, 1, 1, 0.05f)));
    return c;
}

// Draws the shared round button first, then the symbol chosen by name. The name must not be null,
// and one that matches none of the comparisons gets the bar chart of the last branch, with no
// error.
Canvas MenuPainter::icon(const char* name, bool pressed) const {
    Canvas c(ICON_SIZE, ICON_SIZE);
    const Box all{0, 0, ICON_SIZE, ICON_SIZE};
    // The centre sits 1 pixel high to leave room for the shadow below: the disc ends at y 78 and
    // the shadow, shifted by 3, at 81 before blurring, within 84.
    const float cx = ICON_SIZE * 0.5f, cy = ICON_SIZE * 0.5f - 1;
    draw::shadow(c, all, draw::disc(cx, cy, 37), 0, 3, 3, Rgba(0, 0, 0, 0.5f));
    c.fill(all, draw::disc(cx, cy, 37),
           paint::radial(cx - 10, cy - 14, 52, pressed ? Rgba::hex(0x10301E) : Rgba::hex(0x2A7A4E), pressed ? Rgba::hex(0x04140B) : Rgba::hex(0x0A2E1A)));
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, 35.5f, 2.0f); },
           paint::solid(pressed ? palette::GOLD_DARK : palette::GOLD));
    const Rgba ink = pressed ? Rgba::hex(0xA9A48F) : Rgba::hex(0xFFF6DD);
    const auto solid = paint::solid(ink);

    if (std::strcmp(name, "feedback") == 0) {
        // The tail starts 2 pixels inside the bubble's lower edge, so the union shows no seam.
        const std::vector<sdf::Point> tail = {{cx - 10, cy + 8}, {cx - 14, cy + 19}, {cx, cy + 8}};
        c.fill(all, [&](float x, float y) {
            return sdf::unite(sdf::roundedBox(x, y, cx - 20, cy - 15, cx + 20, cy + 10, 7), sdf::polygon(x, y, tail));
        }, solid);
        // The dots take a green from the button's own range, which makes them look like holes in
        // the bubble; the gap between the two cards and the trophy's pressed star use the same
        // trick.
        for (int i = -1; i <= 1; ++i)
            c.fill(all, draw::disc(cx + i * 10.0f, cy - 2, 3), paint::solid(pressed ? Rgba::hex(0x10301E) : Rgba::hex(0x1A5A36)));
    } else if (std::strcmp(name, "help") == 0) {
        text_.drawCentred(c, TextStyle::plain(Face::SansBold, 46, ink), "?", cx, cy);
    } else if (std::strcmp(name, "leaders") == 0) {
        // A trophy: bowl with rim, two handles, stem and base.
        c.fill(all, [&](float x, float y) {
            // The second term is negative only below cy - 16, which keeps the lower half of the
            // circle as the bowl.
            const float bowl = sdf::intersect(sdf::circle(x, y, cx, cy - 16, 14), (cy - 16) - y);
            const float rim = sdf::roundedBox(x, y, cx - 15, cy - 21, cx + 15, cy - 15, 1.5f);
            // Only the parts of the rings more than 14 pixels from the middle are kept, so the
            // handles do not run across the bowl.
            const float handles = sdf::intersect(sdf::unite(sdf::ring(x, y, cx - 14, cy - 12, 6, 1.8f), sdf::ring(x, y, cx + 14, cy - 12, 6, 1.8f)),
                                                 -(std::fabs(x - cx) - 14));
            const float stem = sdf::roundedBox(x, y, cx - 3, cy - 4, cx + 3, cy + 9, 1);
            const float base = sdf::roundedBox(x, y, cx - 12, cy + 8, cx + 12, cy + 15, 2);
            return sdf::unite(sdf::unite(sdf::unite(bowl, rim), handles), sdf::unite(stem, base));
        }, solid);
        const auto star = starPoints(cx, cy - 11, 6, 2.6f);
        c.fill(all, [&](float x, float y) { return sdf::polygon(x, y, star); }, paint::solid(pressed ? Rgba::hex(0x10301E) : palette::GOLD_DARK));
    } else if (std::strcmp(name, "moregames") == 0) {
        for (int i = 0; i < 4; ++i) {
            // The remainder gives the column and the quotient the row. Squares of 15 at steps of
            // 19 leave gaps of 4 and span 34, centred on the button: the last one starts at cx +
            // 2, cy + 2.
            const float x0 = cx - 17 + (i % 2) * 19.0f, y0 = cy - 17 + (i / 2) * 19.0f;
            c.fill(all, draw::rounded(x0, y0, x0 + 15, y0 + 15, 4), solid);
        }
    } else if (std::strcmp(name, "settings") == 0) {
        // With r = 15 the eight teeth reach out to 19.5 and the hole has a radius of 6.3.
        c.fill(all, [&](float x, float y) { return draw::gear(x, y, cx, cy, 15, 8); }, solid);
    } else if (std::strcmp(name, "hands") == 0) {
        // Two cards, the front one over the back one, and the lines of a record beside them.
        const Rgba gap = pressed ? Rgba::hex(0x10301E) : Rgba::hex(0x1A5A36);
        c.fill(all, draw::rounded(cx - 21, cy - 17, cx - 3, cy + 9, 3), solid);
        // The front card's shape grown by 2 pixels in the background's colour, drawn between the
        // two cards; without it they would merge, as both use the same ink.
        c.fill(all, draw::rounded(cx - 15, cy - 11, cx + 5, cy + 17, 3.5f), paint::solid(gap));
        c.fill(all, draw::rounded(cx - 13, cy - 9, cx + 3, cy + 15, 2.5f), solid);
        for (int row = 0; row < 3; ++row) {
            const float y0 = cy - 8 + row * 9.0f;
            c.fill(all, [&](float x, float y) { return sdf::capsule(x, y, cx + 10, y0, cx + 21, y0, 2.0f); }, solid);
        }
    } else {  // statistics
        const float heights[4] = {12, 22, 17, 30};
        for (int i = 0; i < 4; ++i) {
            // Bars 7 wide at steps of 10 stand on a common foot at cy + 15 and grow upwards, so a
            // height is taken from the foot's y.
            const float x0 = cx - 19 + i * 10.0f;
            c.fill(all, draw::rounded(x0, cy + 15 - heights[i], x0 + 7, cy + 15, 1.5f), solid);
        }
        c.fill(all, draw::rounded(cx - 22, cy + 16, cx + 22, cy + 18.5f, 1), solid);
    }
    return c;
}

Canvas MenuPainter::chip(Rgba color, int size) {
    // Halving the picture at the end smooths the edges. Lengths given in plain pixels below are
    // therefore halved too: the 2 pixel dark rim comes out 1 pixel wide.
    const int big = size * 2;  // drawn large, then shrunk
    Canvas c(big, big);
    const Box all{0, 0, big, big};
    const float cx = big * 0.5f, cy = big * 0.5f, r = big * 0.5f - 2;
    c.fill(all, draw::disc(cx, cy, r), paint::solid(tone(color, -0.45f)));
    c.fill(all, draw::disc(cx, cy, r - 2), paint::radial(cx - r * 0.3f, cy - r * 0.3f, r * 1.4f, tone(color, 0.25f), tone(color, -0.1f)));
    for (int i = 0; i < 8; ++i) {
        const float a = i * 0.7853982f;
        c.fill(all, [&](float x, float y) {
            const float ux = std::cos(a), uy = std::sin(a);
            // The point's position along and across the direction of this mark. The mark keeps
            // what is within 0.13 r of the axis and beyond 0.72 r outwards; as along is signed,
            // the opposite side is not drawn, and eight turns of 45 degrees give eight marks.
            const float along = (x - cx) * ux + (y - cy) * uy, across = -(x - cx) * uy + (y - cy) * ux;
            return sdf::intersect(sdf::intersect(std::fabs(across) - r * 0.13f, -(along - r * 0.72f)), sdf::circle(x, y, cx, cy, r - 2));
        }, paint::solid(Rgba(0.97f, 0.97f, 0.95f)));
    }
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, r * 0.62f, r * 0.03f + 0.5f); }, paint::solid(Rgba(1, 1, 1, 0.85f)));
    c.fill(all, draw::disc(cx, cy, r * 0.52f), paint::radial(cx - 4, cy - 4, r * 0.7f, tone(color, 0.15f), tone(color, -0.15f)));
    const auto star = starPoints(cx, cy + r * 0.03f, r * 0.3f, r * 0.13f);
    c.fill(all, [&](float x, float y) { return sdf::polygon(x, y, star); }, paint::solid(palette::GOLD_LIGHT));
    return c.downsampled(2);
}

Canvas MenuPainter::star() const {
    Canvas c(STAR_SIZE, STAR_SIZE);
    // A star reaches its full radius upwards but only about 0.81 of it downwards, so its centre is
    // lowered by 1: with radius 12 it spans y 5 to about 26.7 of 32. The chip's star is lowered
    // for the same reason.
    const float cx = STAR_SIZE * 0.5f, cy = STAR_SIZE * 0.5f + 1;
    const auto points = starPoints(cx, cy, 12, 5);
    auto shape = [&](float x, float y) { return sdf::polygon(x, y, points); };
    draw::glow(c, Box{0, 0, STAR_SIZE, STAR_SIZE}, shape, 2, Rgba(1, 1, 1, 0.7f));
    c.fill(Box{0, 0, STAR_SIZE, STAR_SIZE}, shape, paint::solid(Rgba(1, 1, 1)));
    return c;
}

void MenuPainter::writeAll(AssetWriter& out) const {
    out.writePng(assets::MENU.background, background());
    out.writePng(assets::MENU.progress, progressFrame());
    out.writePng(assets::MENU.progressFill, progressFill());
    out.writePng(assets::MENU.chipsPlate, chipsPlate());
    out.writePng(assets::MENU.bonus, bonusButton());
    out.writePng(assets::MENU.play, playButton(false));
    out.writePng(assets::MENU.playPressed, playButton(true));
    // Reused for each chip path. A path longer than 63 characters would be cut short by snprintf,
    // and the pattern must take exactly one int.
    char path[64];
    for (int i = 0; i < assets::MENU.chipPictures; ++i) {
        std::snprintf(path, sizeof path, assets::MENU.chipPattern, i);
        out.writePng(path, chip(CHIP_COLORS[i], CHIP_SIZE));
    }
    out.writePng(assets::MENU.star, star());
    for (const assets::MenuIcon& i : assets::MENU_ICONS) {
        out.writePng(i.path, icon(i.name, false));
        out.writePng(i.darkPath, icon(i.name, true));
    }
}

}  // namespace assetgen
