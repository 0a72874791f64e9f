/*
 * Paints the three logo pictures and hands them to the asset writer. Each painting method starts
 * from its own canvas and returns it, so they can be called in any order; writeAll() runs them and
 * pairs each picture with its path. They share the brand colours below and the text renderer,
 * which also measures the wordmark so that the layout follows its real width.
 */
#include "LogoPainter.h"

#include <cmath>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"
#include "TextRenderer.h"

namespace assetgen {

namespace {

const Rgba NAVY = Rgba::hex(0x1D3557), BLUE = Rgba::hex(0x2F6FD0), ORANGE = Rgba::hex(0xF28C28), GREEN = Rgba::hex(0x2FA36B);

}  // namespace

Canvas LogoPainter::label() const {
    Canvas c(LABEL_WIDTH, LABEL_HEIGHT);
    const Box all{0, 0, LABEL_WIDTH, LABEL_HEIGHT};
    const TextStyle word = TextStyle::plain(Face::SansBold, 100, Rgba(1, 1, 1)).gradient(BLUE, NAVY).shadowed(0, 4, 3, Rgba(0, 0, 0, 0.2f));
    const float wordWidth = static_cast<float>(text_.textWidth(word.face, word.size, "ZQ"));
    const float markWidth = 64, gap = 18, baseline = 100;
    // Mark, gap and word are centred as one group: a word 150 wide makes 64 + 18 + 150 = 232,
    // which leaves 84 on either side.
    const float left = (LABEL_WIDTH - (markWidth + gap + wordWidth)) * 0.5f;

    // A card-suit mark beside the wordmark.
    const float mx = left + markWidth * 0.5f, my = 62;
    const std::vector<sdf::Point> diamond = {{mx, my - 40}, {mx + 30, my}, {mx, my + 40}, {mx - 30, my}};
    // Taking 6 from the distance grows the diamond by 6 pixels and rounds its corners; adding to
    // it, as the two fills further down do, shrinks it. The layers must go from large to small or
    // the orange would cover the rest.
    draw::shadow(c, all, [&](float x, float y) { return sdf::polygon(x, y, diamond) - 6; }, 0, 4, 4, Rgba(0, 0, 0, 0.25f));
    c.fill(all, [&](float x, float y) { return sdf::polygon(x, y, diamond) - 6; }, paint::linear(mx - 30, my - 40, mx + 30, my + 40, ORANGE, Rgba::hex(0xD9480F)));
    c.fill(all, [&](float x, float y) { return sdf::polygon(x, y, diamond) + 6; }, paint::solid(Rgba(1, 1, 1, 0.9f)));
    c.fill(all, [&](float x, float y) { return sdf::polygon(x, y, diamond) + 11; }, paint::solid(BLUE));

    const float wordLeft = left + markWidth + gap;
    text_.draw(c, word, "ZQ", wordLeft, baseline, 0.0f);
    // Underline in the three brand colours, above the "studios" line that slides in below.
    const Rgba stripes[3] = {BLUE, ORANGE, GREEN};
    // The 8 pixels are two gaps of 2 between the stripes and 2 at either end. A word 158 wide
    // gives stripes of 50, starting 2, 54 and 106 from its left edge and ending at 156.
    const float stripe = (wordWidth - 8) / 3;
    for (int i = 0; i < 3; ++i) {
        const float x0 = wordLeft + 2 + i * (stripe + 2);
        c.fill(all, draw::rounded(x0, baseline + 16, x0 + stripe, baseline + 21, 2.5f), paint::solid(stripes[i]));
    }
    return c;
}

Canvas LogoPainter::studios() const {
    Canvas c(STUDIOS_WIDTH, STUDIOS_HEIGHT);
    const TextStyle st = TextStyle::plain(Face::SansCondensed, 40, Rgba::hex(0x4A5A6E));
    text_.draw(c, st, "s t u d i o s", 4, 38, 0.0f);
    return c;
}

Canvas LogoPainter::bottom() const {
    Canvas c(BOTTOM_WIDTH, BOTTOM_HEIGHT);
    const float h = static_cast<float>(BOTTOM_HEIGHT);
    // A soft grey wash rising from the edge, crossed by three thin waves.
    c.flood([&](float, float y) { return Rgba(0.9f, 0.92f, 0.95f, smoothstep(0, h, y) * 0.9f); });
    const Rgba colors[3] = {BLUE, ORANGE, GREEN};
    for (int i = 0; i < 3; ++i) {
        const float base = 40 + i * 9.0f, amp = 6 + i * 2.0f, phase = i * 1.3f;
        c.fill(Box{0, 0, BOTTOM_WIDTH, BOTTOM_HEIGHT}, [&](float x, float y) {
            // This measures straight up and down, not at right angles to the curve. The slope is
            // at most 10 / 160, so the line still looks evenly thick, about 3.2 pixels.
            return std::fabs(y - (base + amp * std::sin(x / 160.0f + phase))) - 1.6f;
        }, [&](float x, float) { return colors[i].withAlpha(0.35f + 0.5f * std::fabs(std::sin(x / 300.0f + phase))); });
    }
    return c;
}

void LogoPainter::writeAll(AssetWriter& out) const {
    out.writePng(assets::LOGO.label, label());
    out.writePng(assets::LOGO.studios, studios());
    out.writePng(assets::LOGO.bottom, bottom());
}

}  // namespace assetgen
