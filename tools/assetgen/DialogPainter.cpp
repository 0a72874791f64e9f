/*
 * Paints the dialog pictures with signed-distance shapes and writes them out under their asset
 * names. Each picture method starts from an empty canvas and layers it from back to front,
 * typically a shadow or frame, then the body, then lines and marks, so the order of the calls
 * decides what stays visible. The methods are independent of each other and change no members. The
 * level-up picture is the one that needs the TextRenderer, and it also borrows a chip from
 * MenuPainter.
 */
#include "DialogPainter.h"

#include <cmath>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"
#include "MenuPainter.h"
#include "Palette.h"
#include "Random.h"
#include "TextRenderer.h"

namespace assetgen {

namespace {

constexpr float MARGIN = 8;  // room for the shadow around each background
const Rgba FRAME = Rgba::hex(0xB8893A);

}  // namespace

// The body is inset by MARGIN on each side, so the 570 x 340 size holds a body of 554 x 324.
// Content placed by picture coordinates has to count that border in.
Canvas DialogPainter::background(Size size) const {
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    Canvas c(size.width, size.height);
    const Box all{0, 0, size.width, size.height};
    auto body = draw::rounded(MARGIN, MARGIN, w - MARGIN, h - MARGIN, 22);
    draw::shadow(c, all, body, 0, 3, 4, Rgba(0, 0, 0, 0.55f));
    c.fill(all, body, [&](float x, float y) {
        // Noise of 0.5 leaves the colour as it is, and the small factor keeps the grain faint: a
        // noise value of 1 shifts the tone by 0.0125.
        const float grain = (hashNoise(static_cast<int>(x), static_cast<int>(y), 21) - 0.5f) * 0.025f;
        // Offsets are divided by width and height, so the light patch stretches with the dialog.
        // It is 1 at 35 percent of the height and reaches 0 at a distance of about 0.71, which the
        // bottom corners exceed.
        const float glow = 1 - clamp01(sdf::length((x - w * 0.5f) / w, (y - h * 0.35f) / h) * 1.4f);
        return tone(mix(palette::CREAM_DARK, palette::CREAM, 0.55f + 0.45f * glow), grain);
    });
    // The inset is half the line width, which keeps the whole line within the body's edge. The
    // other borders in these pictures pair inset and width the same way.
    c.fill(all, draw::stroke(draw::inset(body, 1.5f), 3.0f), paint::vertical(0, h, tone(FRAME, 0.25f), tone(FRAME, -0.2f)));
    c.fill(all, draw::stroke(draw::inset(body, 9), 1.0f), paint::solid(FRAME.withAlpha(0.55f)));
    // Small diamonds on the inner line's sides, the card room's mark.
    for (const auto& [dx, dy] : std::vector<std::pair<float, float>>{{w * 0.5f, MARGIN + 9}, {w * 0.5f, h - MARGIN - 9}}) {
        // The centres at MARGIN + 9 lie on the thin line inset by 9 above, in the middle of the
        // top and bottom edges. Changing that inset means changing these positions too.
        const std::vector<sdf::Point> d = {{dx, dy - 6}, {dx + 6, dy}, {dx, dy + 6}, {dx - 6, dy}};
        c.fill(Box::around(dx, dy, 8, 8), [&](float x, float y) { return sdf::polygon(x, y, d); }, paint::solid(FRAME));
    }
    return c;
}

Canvas DialogPainter::cross() const {
    Canvas c(CROSS_SIZE, CROSS_SIZE);
    const Box all{0, 0, CROSS_SIZE, CROSS_SIZE};
    // The disc sits one pixel above the middle, at (28, 27), to leave room for the shadow that
    // falls below it.
    const float cx = CROSS_SIZE * 0.5f, cy = CROSS_SIZE * 0.5f - 1;
    draw::shadow(c, all, draw::disc(cx, cy, 22), 0, 2, 2, Rgba(0, 0, 0, 0.5f));
    // The bright centre is moved 10 pixels to the upper left. The rim opposite is 32 pixels away
    // from it, beyond the radius of 30, so it gets the full dark colour.
    c.fill(all, draw::disc(cx, cy, 22), paint::radial(cx - 6, cy - 8, 30, Rgba::hex(0xE8584F), Rgba::hex(0x9E1F1A)));
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, cx, cy, 21, 1.6f); }, paint::solid(palette::GOLD_LIGHT));
    c.fill(all, [&](float x, float y) {
        return sdf::unite(sdf::capsule(x, y, cx - 8, cy - 8, cx + 8, cy + 8, 2.8f), sdf::capsule(x, y, cx - 8, cy + 8, cx + 8, cy - 8, 2.8f));
    }, paint::solid(Rgba(1, 1, 1)));
    return c;
}

// Both states use the same canvas size, so they can be swapped in place. Pressing moves the panel
// down by one pixel, shortens the shadow from 3 to 1, and drops the gloss on the upper part, which
// makes the button look sunk.
Canvas DialogPainter::button(bool pressed) const {
    Canvas c(BUTTON_WIDTH, BUTTON_HEIGHT);
    draw::PanelStyle st;
    const Rgba base = pressed ? Rgba::hex(0x3D5A47) : palette::ACTION_GREEN;
    st.top = tone(base, pressed ? -0.05f : 0.25f);
    st.bottom = tone(base, -0.35f);
    st.border = pressed ? Rgba::hex(0x6B5A32) : palette::GOLD_DARK;
    st.borderWidth = 2;
    st.highlight = Rgba(1, 1, 1, pressed ? 0.05f : 0.35f);
    st.shadowY = pressed ? 1 : 3;
    const float dy = pressed ? 1.0f : 0.0f;
    draw::panel(c, 3, 3 + dy, BUTTON_WIDTH - 3.0f, BUTTON_HEIGHT - 5.0f + dy, 16, st);
    if (!pressed)
        c.fill(Box{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT}, draw::rounded(10, 6, BUTTON_WIDTH - 10.0f, BUTTON_HEIGHT * 0.45f, 10),
               paint::vertical(6, BUTTON_HEIGHT * 0.45f, Rgba(1, 1, 1, 0.22f), Rgba(1, 1, 1, 0.03f)));
    return c;
}

Canvas DialogPainter::checkBox(bool on) const {
    Canvas c(CHECK_SIZE, CHECK_SIZE);
    const Box all{0, 0, CHECK_SIZE, CHECK_SIZE};
    auto box = draw::rounded(5, 4, CHECK_SIZE - 5.0f, CHECK_SIZE - 6.0f, 8);
    draw::shadow(c, all, box, 0, 2, 1, Rgba(0, 0, 0, 0.35f));
    c.fill(all, box, paint::vertical(4, CHECK_SIZE - 6.0f, Rgba(1, 1, 1), Rgba::hex(0xE9DFC8)));
    c.fill(all, draw::stroke(draw::inset(box, 1), 2.0f), paint::solid(palette::BROWN.withAlpha(0.85f)));
    if (on) {
        auto tick = [&](float x, float y) {
            // The two strokes share the point (20, 28), and their round ends close the corner of
            // the tick. The shape is used twice, for its shadow first and then for the green fill.
            return sdf::unite(sdf::capsule(x, y, 13, 21, 20, 28, 3.4f), sdf::capsule(x, y, 20, 28, 33, 12, 3.4f));
        };
        draw::shadow(c, all, tick, 0, 1, 1, Rgba(0, 0, 0, 0.35f));
        c.fill(all, tick, paint::vertical(10, 30, Rgba::hex(0x3CCB5A), Rgba::hex(0x17893A)));
    }
    return c;
}

// The recess spans y = 7 to 57, exactly FIELD_HEIGHT, and its middle at 32 is 3 above the
// picture's middle at 35. Its width of 404 leaves 2 pixels on each side of the field.
Canvas DialogPainter::form() const {
    Canvas c(FORM_WIDTH, FORM_HEIGHT);
    const Box all{0, 0, FORM_WIDTH, FORM_HEIGHT};
    auto frame = draw::rounded(2, 2, FORM_WIDTH - 2.0f, FORM_HEIGHT - 2.0f, 16);
    c.fill(all, frame, paint::vertical(2, FORM_HEIGHT - 2.0f, tone(FRAME, 0.3f), tone(FRAME, -0.3f)));
    c.fill(all, draw::stroke(draw::inset(frame, 0.75f), 1.5f), paint::solid(tone(FRAME, -0.5f)));
    // The recess the text field sits in (the field is drawn 3 units above the centre).
    c.fill(all, draw::rounded(8, 7, FORM_WIDTH - 8.0f, FORM_HEIGHT - 13.0f, 12), paint::solid(Rgba(0, 0, 0, 0.35f)));
    return c;
}

Canvas DialogPainter::field() const {
    Canvas c(FIELD_WIDTH, FIELD_HEIGHT);
    const Box all{0, 0, FIELD_WIDTH, FIELD_HEIGHT};
    auto body = draw::rounded(1, 1, FIELD_WIDTH - 1.0f, FIELD_HEIGHT - 1.0f, 11);
    c.fill(all, body, paint::solid(Rgba(1, 1, 1)));
    // Limits the shading to a band 4 pixels deep along the inner edge. The colour function fades
    // it from 0.18 at y = 1 to nothing at y = 13, so the sides are shaded near the top and the
    // lower edge stays white.
    c.fill(all, [&](float x, float y) { return sdf::intersect(body(x, y), -(body(x, y) + 4)); },
           [&](float, float y) { return Rgba(0, 0, 0, 0.18f * clamp01(1 - (y - 1) / 12)); });
    c.fill(all, draw::stroke(draw::inset(body, 0.5f), 1.0f), paint::solid(Rgba::hex(0x9C8E70)));
    return c;
}

Canvas DialogPainter::levelUp() const {
    const int w = LEVEL_UP.width, h = LEVEL_UP.height;
    Canvas c(w, h);
    const Box all{0, 0, w, h};
    auto body = draw::rounded(MARGIN, MARGIN, w - MARGIN, h - MARGIN, 26);
    draw::shadow(c, all, body, 0, 4, 5, Rgba(0, 0, 0, 0.6f));
    // Rays from the medallion behind the level number (design (280, 175)).
    const float mx = 280, my = h - 175.0f;
    c.fill(all, body, [&](float x, float y) {
        const float a = std::atan2(y - my, x - mx);
        // The absolute cosine of 9a peaks 18 times per turn, and the sixth power narrows the
        // peaks: 5 degrees off a ray's middle it has dropped to 0.125. The rays join up where
        // atan2 jumps, since both ends give 1.
        const float ray = std::pow(std::fabs(std::cos(a * 9)), 6.0f);
        const float d = clamp01(sdf::length(x - mx, y - my) / 380);
        return mix(tone(Rgba::hex(0x175E3A), ray * 0.18f * (1 - d)), Rgba::hex(0x06251A), d);
    });
    c.fill(all, draw::stroke(draw::inset(body, 2), 4.0f), paint::vertical(0, static_cast<float>(h), palette::GOLD_LIGHT, palette::GOLD_DARK));
    c.fill(all, draw::stroke(draw::inset(body, 9), 1.2f), paint::solid(palette::GOLD.withAlpha(0.6f)));

    // Medallion.
    draw::glow(c, all, draw::disc(mx, my, 66), 8, Rgba(1, 0.85f, 0.35f, 0.6f));
    c.fill(all, draw::disc(mx, my, 64), paint::radial(mx - 14, my - 20, 90, Rgba::hex(0x24406E), Rgba::hex(0x0B1730)));
    c.fill(all, [&](float x, float y) { return sdf::ring(x, y, mx, my, 62, 3); }, paint::vertical(my - 64, my + 64, palette::GOLD_LIGHT, palette::GOLD_DARK));

    const TextStyle title = TextStyle::plain(Face::SerifBold, 46, Rgba(1, 1, 1))
                                .gradient(Rgba::hex(0xFFF3B0), Rgba::hex(0xE0A020))
                                .outlined(2, Rgba::hex(0x3A2205))
                                .shadowed(0, 3, 2, Rgba(0, 0, 0, 0.6f));
    text_.draw(c, title, "LEVEL UP!", w * 0.5f, 88, 0.5f);

    // Bonus line: caption and chip left of x 280, where the amount begins.
    const float by = h - 75.0f;
    c.fill(all, draw::rounded(60, by - 24, w - 60.0f, by + 24, 24), paint::solid(Rgba(0, 0, 0, 0.3f)));
    // The chip is 36 in size, so starting 18 above by centres it on the bar, from y = 267 to 303.
    c.draw(MenuPainter::chip(Rgba::hex(0xC62A32), 36), 84, static_cast<int>(by - 18));
    const TextStyle caption = TextStyle::plain(Face::SansCondensedBold, 26, Rgba::hex(0xF6EBD0)).shadowed(0, 2, 1, Rgba(0, 0, 0, 0.6f));
    // An alignment of 1 makes x the right end of the word, so the caption stops at 266 and leaves
    // a gap before the amount at 280. The title above uses 0.5 to centre on its x.
    text_.draw(c, caption, "BONUS", 266, by + 9, 1.0f);
    return c;
}

void DialogPainter::writeAll(AssetWriter& out) const {
    out.writePng(assets::DIALOG.small, background(SMALL));
    out.writePng(assets::DIALOG.big, background(BIG));
    out.writePng(assets::DIALOG.big2, background(BIG2));
    out.writePng(assets::DIALOG.cross, cross());
    out.writePng(assets::DIALOG.button, button(false));
    out.writePng(assets::DIALOG.buttonPressed, button(true));
    out.writePng(assets::DIALOG.checkOff, checkBox(false));
    out.writePng(assets::DIALOG.checkOn, checkBox(true));
    out.writePng(assets::DIALOG.form, form());
    out.writePng(assets::DIALOG.formInner, field());
    out.writePng(assets::DIALOG.levelUp, levelUp());
}

}  // namespace assetgen
