/*
 * Builds the card pictures by filling signed-distance shapes on canvases and hands them to an
 * AssetWriter as PNGs. For a face, the card number is split into suit and rank, lookFor turns
 * design and suit into a set of colours and flags, and one of two layout methods draws paper
 * first, then symbols. Parts that must also read upside down go on a transparent layer that is
 * turned by 180 degrees and drawn over the card. Backs take another path: a per-pixel colour
 * function fills an inset card shape, and an emblem covers its middle. Glyphs and text come from
 * the shared TextRenderer and are placed by their centre through stamp.
 */
#include "CardPainter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"
#include "Palette.h"
#include "TextRenderer.h"

namespace assetgen {

namespace {

// Indexed by suit number, so the order must match suit = card / 13 and the suit < 2 test for red
// in lookFor.
constexpr std::uint32_t SUIT_GLYPHS[4] = {0x2665, 0x2666, 0x2663, 0x2660};  // hearts, diamonds, clubs, spades
constexpr const char* RANK_TEXT[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
// suitGlyph divides by this to get a font size: 21 pixels of ink ask for a font of 28.
constexpr float SUIT_INK_RATIO = 0.75f;  // ink height of a suit glyph per pixel of font size

// Classic pip positions: columns and the pip rows between the top and bottom row.
constexpr float PIP_LEFT = 35, PIP_CENTRE = CardPainter::WIDTH * 0.5f, PIP_RIGHT = 68;
// Left and right columns add up to the card width (35 + 68 = 103) and top and bottom rows to its
// height (31 + 113 = 144). A layout that is symmetric in itself therefore still matches after a
// half turn; changing one value alone breaks that.
constexpr float PIP_TOP = 31, PIP_BOTTOM = 113;

// A position in layout terms; drawPips turns the letter into an x and the fraction into a y
// between PIP_TOP and PIP_BOTTOM.
struct Pip {
    char column;  // 'L', 'C', 'R'
    float row;    // 0 top ... 1 bottom
};

// The index is the number of pips, so entries 0 and 1 are empty fillers and count has to stay
// within 0 to 10. The table is built on the first call and lives until the program ends, which
// keeps the returned reference valid.
const std::vector<Pip>& pipLayout(int count) {
    static const std::vector<Pip> layouts[11] = {
        {}, {}, {{'C', 0}, {'C', 1}},
        {{'C', 0}, {'C', 0.5f}, {'C', 1}},
        {{'L', 0}, {'R', 0}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'C', 0.5f}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'L', 0.5f}, {'R', 0.5f}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'C', 0.25f}, {'L', 0.5f}, {'R', 0.5f}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'C', 0.25f}, {'L', 0.5f}, {'R', 0.5f}, {'C', 0.75f}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'L', 1 / 3.f}, {'R', 1 / 3.f}, {'C', 0.5f}, {'L', 2 / 3.f}, {'R', 2 / 3.f}, {'L', 1}, {'R', 1}},
        {{'L', 0}, {'R', 0}, {'C', 1 / 6.f}, {'L', 1 / 3.f}, {'R', 1 / 3.f}, {'L', 2 / 3.f}, {'R', 2 / 3.f}, {'C', 5 / 6.f},
         {'L', 1}, {'R', 1}},
    };
    return layouts[count];
}

// Maps (x, y) to (width - x, height - y), so a mark centred at (13, 15) on a card canvas lands at
// (90, 129). The source is left unchanged and can be drawn as well.
Canvas rotated180(const Canvas& src) {
    Canvas out(src.width(), src.height());
    out.drawTransformed(src, Affine{-1, 0, static_cast<float>(src.width()), 0, -1, static_cast<float>(src.height())});
    return out;
}

// Returns 2 * points vertices that alternate between the outer and inner radius, spaced pi /
// points apart. With y growing downwards, the minus before the cosine puts the first tip straight
// above the centre when rotation is 0.
std::vector<sdf::Point> star(float cx, float cy, float rOuter, float rInner, int points, float rotation) {
    std::vector<sdf::Point> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? rOuter : rInner;
        const float a = rotation + 3.14159265f * i / points;
        v.push_back({cx + r * std::sin(a), cy - r * std::cos(a)});
    }
    return v;
}

// The corner radius shrinks with the inset so that inner lines run parallel to the card edge: an
// inset of 4 gives corners of radius 4 instead of 8.
auto cardShape(float inset = 0) {
    return draw::rounded(inset, inset, CardPainter::WIDTH - inset, CardPainter::HEIGHT - inset, CardPainter::RADIUS - inset);
}

const Box CARD_BOX{0, 0, CardPainter::WIDTH, CardPainter::HEIGHT};

}  // namespace

// How one suit looks in one face design.
struct CardPainter::Look {
    bool filled = false;  // colour-filled card with white symbols
    // Selects jumboFace over classicFace in face(), so it changes the layout and not just the
    // colours.
    bool jumbo = false;
    Rgba ink;             // symbols and index
    Rgba paperTop, paperBottom;
    Rgba courtTint;       // background of the court panel
    Rgba accent;          // crown gold
};

// Design 0 takes the default branch, with the paper and accent set before the switch. A new design
// must set ink, which has no starting value here.
CardPainter::Look CardPainter::lookFor(int design, int suit) const {
    const bool red = suit < 2;
    Look l;
    l.paperTop = palette::CARD_WHITE;
    l.paperBottom = Rgba::hex(0xF1F1EC);
    l.accent = palette::GOLD;
    switch (design) {
        case 1: {
            const Rgba four[4] = {palette::SUIT_RED, palette::SUIT_BLUE, palette::SUIT_GREEN, palette::SUIT_BLACK};
            l.ink = four[suit];
            break;
        }
        case 2:
            l.jumbo = true;
            l.ink = red ? palette::SUIT_RED : palette::SUIT_BLACK;
            l.paperTop = Rgba::hex(0xFFFDF6);
            l.paperBottom = Rgba::hex(0xF4EEDD);
            break;
        case 3: {
            const Rgba tops[4] = {Rgba::hex(0xD7363A), Rgba::hex(0x2A73D2), Rgba::hex(0x2E9A48), Rgba::hex(0x3D4852)};
            l.filled = true;
            l.ink = Rgba(1, 1, 1);
            l.paperTop = tops[suit];
            l.paperBottom = tone(tops[suit], -0.35f);
            l.accent = palette::GOLD_LIGHT;
            break;
        }
        default:
            l.ink = red ? palette::SUIT_RED : palette::SUIT_BLACK;
            break;
    }
    // Has to follow the switch, since it is derived from the final filled, paperTop and ink.
    // Filled cards get a darker shade of their own colour, the others a pale wash with 12 percent
    // ink and 88 percent white.
    l.courtTint = l.filled ? tone(l.paperTop, -0.2f) : mix(l.ink, Rgba(1, 1, 1), 0.88f);
    return l;
}

// Takes the wanted height of the visible symbol, not the font size. The rounding means the ink can
// differ slightly from the request: 19 / 0.75 is 25.33 and gives a font of 25.
Canvas CardPainter::suitGlyph(int suit, int inkHeight, Rgba color) {
    const int size = static_cast<int>(std::lround(inkHeight / SUIT_INK_RATIO));
    return text_.renderGlyph(TextStyle::plain(Face::Sans, size, color), SUIT_GLYPHS[suit]).image;
}

void CardPainter::stamp(Canvas& target, const Canvas& image, float cx, float cy, bool inverted, float maxWidth) {
    const Canvas& src = image;
    // Only the width is squeezed, so the text keeps its height: an image 44 wide with a limit of
    // 22 gets sx = 0.5. Narrower images are not stretched, and the huge default limit leaves the
    // width alone.
    const float sx = image.width() > maxWidth ? maxWidth / image.width() : 1.0f;
    // Map the image centre to (cx, cy), scaled horizontally to fit, turned when inverted.
    const float hw = image.width() * 0.5f, hh = image.height() * 0.5f;
    // The rightmost factor acts first: the image centre moves to the origin, is scaled there, then
    // goes to (cx, cy). Negating both axes gives a half turn; negating one would mirror the glyph.
    Affine m = Affine::translate(cx, cy) * (inverted ? Affine::scale(-sx, -1) : Affine::scale(sx, 1)) * Affine::translate(-hw, -hh);
    if (sx == 1.0f && !inverted) {
        // Whole-pixel placement keeps glyph edges crisp.
        target.draw(src, static_cast<int>(std::lround(cx - hw)), static_cast<int>(std::lround(cy - hh)));
        return;
    }
    target.drawTransformed(src, m);
}

// Draws just the upper left index. The caller passes an empty layer so that the same pixels can be
// reused, turned, for the opposite corner. The limit of 22 keeps the two-character \"10\" between
// x = 2 and x = 24, clear of the left pip column.
void CardPainter::drawCornerIndex(Canvas& layer, const Look& look, int rank, int suit) {
    const TextStyle rankStyle = TextStyle::plain(Face::SansCondensedBold, 27, look.ink);
    const Canvas rankImage = text_.render(rankStyle, RANK_TEXT[rank]).image;
    stamp(layer, rankImage, 13, 15, false, 22);
    stamp(layer, suitGlyph(suit, 15, look.ink), 13, 36, false);
}

// Handles number cards, ranks 0 to 8, which become 2 to 10 pips; a higher rank would index past
// the layouts.
void CardPainter::drawPips(Canvas& card, const Look& look, int rank, int suit) {
    const int count = rank + 2;
    // Nine and ten have four rows in the outer columns, about 27 pixels apart, so their pips are
    // slightly smaller to leave air between them.
    const int ink = count >= 9 ? 19 : 21;
    const Canvas pip = suitGlyph(suit, ink, look.ink);
    for (const Pip& p : pipLayout(count)) {
        const float x = p.column == 'L' ? PIP_LEFT : p.column == 'R' ? PIP_RIGHT : PIP_CENTRE;
        const float y = PIP_TOP + (PIP_BOTTOM - PIP_TOP) * p.row;
        // Pips below the middle are turned upside down, while those exactly on the middle row stay
        // upright. For a seven, the centre pip at row 0.25 sits at y = 31 + 82 * 0.25 = 51.5 and
        // is upright.
        stamp(card, pip, x, y, p.row > 0.5f);
    }
}

// Handles ranks 9 to 11; the final else treats whatever is neither 11 nor 10 as a jack. The panel
// covers (23, 19) to (80, 125), and half uses full card coordinates so that its turned copy falls
// into place without an offset.
void CardPainter::drawCourt(Canvas& card, const Look& look, int rank, int suit) {
    const float x0 = 23, y0 = 19, x1 = WIDTH - 23, y1 = HEIGHT - 19, mid = HEIGHT * 0.5f;
    auto panelShape = draw::rounded(x0, y0, x1, y1, 5);
    card.fill(Box::of(x0, y0, x1, y1), panelShape, paint::vertical(y0, y1, tone(look.courtTint, 0.3f), look.courtTint));

    // The top half is drawn once and repeated upside down, as on double-headed court cards.
    Canvas half(WIDTH, HEIGHT);
    const float cx = WIDTH * 0.5f;
    const Rgba gold = look.accent, goldDark = tone(look.accent, -0.35f);
    if (rank == 11) {  // king: three-pointed crown
        // The outer tips at 28 and the middle tip at 24 are repeated as disc centres in the loop
        // below, so moving a tip means moving its ball too.
        const std::vector<sdf::Point> crown = {{cx - 15, 43}, {cx - 16, 28}, {cx - 8, 35}, {cx, 24},
                                               {cx + 8, 35}, {cx + 16, 28}, {cx + 15, 43}};
        half.fill(Box::of(cx - 17, 22, cx + 17, 45), [&](float x, float y) { return sdf::polygon(x, y, crown); },
                  paint::vertical(24, 43, tone(gold, 0.3f), goldDark));
        for (float dx : {-16.0f, 0.0f, 16.0f})
            half.fill(Box::around(cx + dx, dx == 0 ? 24 : 28, 3, 3), draw::disc(cx + dx, dx == 0 ? 24.0f : 28.0f, 2.2f),
                      paint::solid(gold));
    } else if (rank == 10) {  // queen: tiara arc with pearls
        half.fill(Box::of(cx - 17, 26, cx + 17, 44), [&](float x, float y) {
            // The ring is centred far below at y = 52, and intersecting with y - 42 drops the part
            // below 42. What remains is a shallow arc whose top is near y = 34.
            return sdf::intersect(sdf::ring(x, y, cx, 52, 18, 2.2f), y - 42);
        }, paint::solid(gold));
        for (int i = -2; i <= 2; ++i) {
            const float a = -1.5708f + i * 0.42f;
            // Pearls follow the same circle as the arc, 0.42 radians apart and lifted by 3. The
            // middle one has angle -pi / 2 and lands at y = 52 - 18 - 3 = 31.
            const float px = cx + 18 * std::cos(a), py = 52 + 18 * std::sin(a) - 3;
            half.fill(Box::around(px, py, 4, 4), draw::disc(px, py, i == 0 ? 3.2f : 2.4f), paint::solid(tone(gold, 0.25f)));
        }
    } else {  // jack: a plumed cap
        half.fill(Box::of(cx - 16, 26, cx + 16, 44), [&](float x, float y) {
            // The ellipse reaches up to y = 31 and is cut flat at 42, where the gold brim drawn
            // next covers the cut.
            return sdf::intersect(sdf::ellipse(x, y, cx, 43, 14, 12), y - 42);
        }, paint::vertical(30, 42, tone(look.ink, look.filled ? -0.1f : 0.15f), tone(look.ink, -0.25f)));
        half.fill(Box::of(cx - 16, 40, cx + 16, 45), draw::rounded(cx - 16, 40, cx + 16, 44, 2), paint::solid(gold));
        half.fill(Box::of(cx, 20, cx + 18, 38), [&](float x, float y) {
            return sdf::capsule(x, y, cx + 6, 34, cx + 12, 25, 2.6f);
        }, paint::solid(tone(gold, 0.2f)));
    }
    const TextStyle letter = TextStyle::plain(Face::SerifBold, 30, look.filled ? Rgba(1, 1, 1) : look.ink);
    stamp(half, text_.render(letter, RANK_TEXT[rank]).image, cx, 57, false);
    const Canvas small = suitGlyph(suit, 10, look.filled ? Rgba(1, 1, 1) : look.ink);
    stamp(half, small, x0 + 8, 57, false);
    stamp(half, small, x1 - 8, 57, false);
    // Negative distances count as inside, so this keeps the rows above the middle. It must come
    // before both draws: anything below y = 72, such as the foot of a tall letter, would otherwise
    // show through in the other half.
    half.clipTo([&](float, float y) { return y - mid; });
    card.draw(half, 0, 0);
    card.draw(rotated180(half), 0, 0);
    // Divider and frame lines.
    card.fill(Box::of(x0, mid - 1, x1, mid + 1), [&](float x, float y) {
        return sdf::intersect(std::fabs(y - mid) - 0.6f, panelShape(x, y));
    }, paint::solid(look.filled ? Rgba(1, 1, 1, 0.6f) : look.ink.withAlpha(0.5f)));
    card.fill(Box::of(x0, y0, x1, y1), draw::stroke(panelShape, 1.4f), paint::solid(look.filled ? Rgba(1, 1, 1, 0.8f) : look.ink));
    card.fill(Box::of(x0, y0, x1, y1), draw::stroke(draw::inset(panelShape, 2.5f), 0.8f), paint::solid(gold));
}

// Paints from back to front: paper, edge line, both indexes, then the middle. Ranks up to 8 get
// pips, 12 the single large ace, and the remaining 9 to 11 the court panel, which may cover index
// pixels reaching beyond x = 23.
Canvas CardPainter::classicFace(const Look& look, int rank, int suit) {
    Canvas card(WIDTH, HEIGHT);
    card.fill(CARD_BOX, cardShape(), paint::vertical(0, HEIGHT, look.paperTop, look.paperBottom));
    if (look.filled)
        card.fill(CARD_BOX, draw::stroke(cardShape(4), 1.2f), paint::solid(Rgba(1, 1, 1, 0.55f)));
    else
        card.fill(CARD_BOX, draw::stroke(cardShape(0.5f), 1.0f), paint::solid(palette::CARD_EDGE));

    Canvas index(WIDTH, HEIGHT);
    drawCornerIndex(index, look, rank, suit);
    card.draw(index, 0, 0);
    card.draw(rotated180(index), 0, 0);

    if (rank <= 8) {
        drawPips(card, look, rank, suit);
    } else if (rank == 12) {
        // Colour-filled cards skip the ring, so there the ace of spades looks like the other aces.
        if (!look.filled && suit == 3) {
            // The ace of spades gets its customary flourish: a fine ring behind the pip.
            card.fill(Box::around(WIDTH * 0.5f, HEIGHT * 0.5f, 34, 34), [](float x, float y) {
                return sdf::ring(x, y, WIDTH * 0.5f, HEIGHT * 0.5f, 31, 0.8f);
            }, paint::solid(palette::GOLD_DARK));
        }
        stamp(card, suitGlyph(suit, 48, look.ink), WIDTH * 0.5f, HEIGHT * 0.5f, false);
    } else {
        drawCourt(card, look, rank, suit);
    }
    return card;
}

// Used for the look with jumbo set. Both images of the index differ in size, so unlike classicFace
// it cannot reuse one layer for two corners.
Canvas CardPainter::jumboFace(const Look& look, int rank, int suit) {
    Canvas card(WIDTH, HEIGHT);
    card.fill(CARD_BOX, cardShape(), paint::vertical(0, HEIGHT, look.paperTop, look.paperBottom));
    card.fill(CARD_BOX, draw::stroke(cardShape(0.5f), 1.0f), paint::solid(palette::CARD_EDGE));
    const TextStyle rankStyle = TextStyle::plain(Face::SansCondensedBold, 46, look.ink);
    // The limit of 40 holds the rank between x = 5 and x = 45, which matters for the wide \"10\".
    stamp(card, text_.render(rankStyle, RANK_TEXT[rank]).image, 25, 27, false, 40);
    stamp(card, suitGlyph(suit, 26, look.ink), 25, 66, false);
    // The lower right holds one large suit; court cards carry a crown mark above it.
    stamp(card, suitGlyph(suit, 46, look.ink.withAlpha(0.92f)), 70, 106, false);
    if (rank >= 9 && rank <= 11) {
        const TextStyle courtStyle = TextStyle::plain(Face::SerifBold, 22, palette::GOLD_DARK);
        stamp(card, text_.render(courtStyle, RANK_TEXT[rank]).image, 78, 22, false);
    }
    // A small index drawn at the top right and turned lands at the bottom left, so the card
    // still reads upside down.
    Canvas index(WIDTH, HEIGHT);
    stamp(index, text_.render(TextStyle::plain(Face::SansCondensedBold, 20, look.ink), RANK_TEXT[rank]).image, WIDTH - 12, 13, false, 18);
    stamp(index, suitGlyph(suit, 11, look.ink), WIDTH - 12, 30, false);
    // The upright layer itself is not drawn, which leaves the top right free for the court letter.
    // The rank centred at (91, 13) ends up at (12, 131), its suit at (12, 114).
    card.draw(rotated180(index), 0, 0);
    return card;
}

// Expects a card from 0 to 51, as suit and rank index fixed tables without a check. Card 25 gives
// suit 1 and rank 12, the ace of diamonds.
Canvas CardPainter::face(int design, int card) {
    const int suit = card / 13, rank = card % 13;
    const Look look = lookFor(design, suit);
    return look.jumbo ? jumboFace(look, rank, suit) : classicFace(look, rank, suit);
}

// The design, 0 to 8, indexes the colour and emblem tables and selects the pattern, so a further
// back needs an entry in each table and a case of its own. The white paper stays visible as a
// border 6 pixels wide around the pattern.
Canvas CardPainter::back(int design) {
    Canvas card(WIDTH, HEIGHT);
    card.fill(CARD_BOX, cardShape(), paint::solid(palette::CARD_WHITE));
    card.fill(CARD_BOX, draw::stroke(cardShape(0.5f), 1.0f), paint::solid(palette::CARD_EDGE));

    struct BackLook {
        Rgba base, line;
    };
    const BackLook looks[9] = {
        {Rgba::hex(0xB3242F), Rgba::hex(0xE9808A)}, {Rgba::hex(0x1E4F9E), Rgba::hex(0x7BA6E6)},
        {Rgba::hex(0x0E6B3B), palette::GOLD},       {Rgba::hex(0x16181B), palette::GOLD},
        {Rgba::hex(0x5A2A87), Rgba::hex(0x8A5BBE)}, {Rgba::hex(0x14264C), Rgba::hex(0x4E6DAE)},
        {Rgba::hex(0x6C1524), Rgba::hex(0x9A3446)}, {Rgba::hex(0x0E5C62), Rgba::hex(0x3F9BA1)},
        {Rgba::hex(0xC2630F), Rgba::hex(0xE38B34)},
    };
    const BackLook& L = looks[design];
    const float cx = WIDTH * 0.5f, cy = HEIGHT * 0.5f;
    const float in = 6;
    auto area = cardShape(in);

    // The pattern is a paint: a function of the pixel that mixes base and line colours.
    auto lineMix = [&](float d, float halfWidth) { return clamp01(halfWidth + 0.5f - d); };
    auto pattern = [&](float x, float y) -> Rgba {
        const float u = x - cx, v = y - cy;
        switch (design) {
            case 0:
            case 1: {  // diamond lattice
                const float s = 9;
                const float a = (u + v) / s, b = (u - v) / s;
                // The distance to the nearest whole number finds the closest line in each
                // direction. Multiplying by s and 1 / sqrt(2) converts it to pixels across the
                // line, which puts parallel lines about 6.4 pixels apart.
                const float d = std::min(std::fabs(a - std::round(a)), std::fabs(b - std::round(b))) * s * 0.7071f;
                return mix(L.base, L.line, lineMix(d, 0.6f));
            }
            case 2: {  // fine pinstripes on felt
                // fmod keeps the sign of its first argument, and u + v goes down to about -123.
                // Adding 1000 keeps it positive, so the stripes do not change rhythm across the
                // centre.
                const float d = std::fabs(std::fmod(u + v + 1000, 6.0f) - 3.0f);
                return mix(tone(L.base, 0.08f * (1 - sdf::length(u, v) / 90)), tone(L.base, -0.15f), lineMix(d, 0.5f) * 0.6f);
            }
            case 3: {  // art-deco rays
                const float ang = std::atan2(v, u);
                // One full turn spans 24 periods, and k is 0 in the middle of each. Because 24 is
                // whole, the jump of atan2 from pi to -pi leaves no seam: 112.5 and 88.5 have the
                // same fraction.
                const float k = std::fabs(std::fmod(ang * 24 / 6.2831853f + 100.5f, 1.0f) - 0.5f);
                return mix(L.base, L.line, smoothstep(0.32f, 0.22f, k) * 0.35f);
            }
            case 4: {  // concentric circles
                // Scaling v by 0.8 makes the rings a quarter taller than wide. The radius cannot
                // be negative, so no offset is needed before fmod; the lines lie where r is a
                // multiple of 8.
                const float r = sdf::length(u, v * 0.8f);
                const float d = std::fabs(std::fmod(r, 8.0f) - 4.0f);
                return mix(L.base, L.line, lineMix(4 - d, 1.2f) * 0.8f);
            }
            case 5: {  // dot grid
                const float s = 8;
                // Offsets to the nearest grid point in units of the spacing. For u = 10, 1.25 - 1
                // = 0.25, which is 2 pixels once multiplied by 8 again.
                const float du = u / s - std::round(u / s), dv = v / s - std::round(v / s);
                return mix(L.base, L.line, clamp01(1.6f + 0.5f - sdf::length(du, dv) * s));
            }
            case 6: {  // chevrons
                // Taking the absolute value of u mirrors the slanted bands at the vertical centre
                // line, which bends them into chevrons.
                const float w = std::fmod(std::fabs(u) * 0.8f + v + 1000, 10.0f);
                return mix(L.base, L.line, smoothstep(0.5f, 1.5f, w) * smoothstep(5.5f, 4.5f, w));
            }
            case 7: {  // honeycomb
                const float s = 7;
                const float px = u / s, py = v / s;
                const float rx = 1, ry = 1.7320508f;
                // Uses floor so that the result stays between 0 and m for negative coordinates
                // too: -0.3 with m = 1 gives 0.7, where fmod would give -0.3.
                auto modf2 = [](float a, float m) { return a - m * std::floor(a / m); };
                const float ax = modf2(px, rx) - 0.5f, ay = modf2(py, ry) - ry * 0.5f;
                const float bx = modf2(px - 0.5f, rx) - 0.5f, by = modf2(py - ry * 0.5f, ry) - ry * 0.5f;
                // Hexagon centres form two rectangular grids shifted by half a cell. The pixel
                // belongs to whichever centre is nearer, and the offset from that one is used from
                // here on.
                const bool useA = ax * ax + ay * ay < bx * bx + by * by;
                const float gx = std::fabs(useA ? ax : bx), gy = std::fabs(useA ? ay : by);
                // Distance measured the hexagonal way: 0 at the centre and 0.5 on the cell border.
                // (0.5 - hex) * s is then the number of pixels to the border, where the line is
                // drawn.
                const float hex = std::max(gx * 0.5f + gy * 0.8660254f, gx);
                return mix(L.base, L.line, lineMix((0.5f - hex) * s, 0.55f));
            }
            default: {  // diagonal stripes
                const float d = std::fabs(std::fmod(u - v + 1000, 12.0f) - 6.0f);
                return mix(L.base, L.line, smoothstep(2.5f, 3.5f, d));
            }
        }
    };
    card.fill(CARD_BOX, area, pattern);
    // Inner frame line and a soft inner shadow.
    card.fill(CARD_BOX, draw::stroke(cardShape(in + 4), 1.0f), paint::solid(tone(L.line, 0.2f).withAlpha(0.85f)));
    // Keeps the band from the edge to 3 pixels inside it. At a distance of -1 the larger of -1 and
    // -2 is negative, so it is filled; at -5 the second term is 2 and the pixel is left alone.
    card.fill(CARD_BOX, [&](float x, float y) { return sdf::intersect(area(x, y), -(area(x, y) + 3)); },
              paint::solid(Rgba(0, 0, 0, 0.18f)));

    // Centre emblem.
    const Rgba emblem = design == 2 || design == 3 ? palette::GOLD : palette::CARD_WHITE;
    const Rgba disc = design == 3 ? Rgba::hex(0x16181B) : L.base;
    card.fill(Box::around(cx, cy, 22, 22), draw::disc(cx, cy, 19), paint::radial(cx, cy - 6, 22, tone(disc, 0.15f), tone(disc, -0.2f)));
    card.fill(Box::around(cx, cy, 22, 22), [&](float x, float y) { return sdf::ring(x, y, cx, cy, 19, 1.2f); },
              paint::solid(emblem));
    if (design == 5) {
        // Five tips of radius 12 with notches at 5; the first tip points up, at y = 72 - 12 = 60.
        const auto points = star(cx, cy, 12, 5, 5, 0);
        card.fill(Box::around(cx, cy, 14, 14), [&](float x, float y) { return sdf::polygon(x, y, points); },
                  paint::solid(palette::GOLD));
    } else {
        const int suits[9] = {3, 1, 3, 0, 2, 3, 0, 2, 1};
        stamp(card, suitGlyph(suits[design], 18, emblem), cx, cy, false);
    }
    return card;
}

Canvas CardPainter::greenFrame() {
    // Four pixels larger on each side than a card, centred on it by the game.
    const int m = 4;
    Canvas c(WIDTH + 2 * m, HEIGHT + 2 * m);
    // The outline has exactly the card's size, shifted by the 4 pixel border, so it lies on the
    // card's edge when both are centred. The strokes go from wide to narrow, because each narrower
    // one must stay visible on top.
    auto outline = draw::rounded(m, m, WIDTH + m, HEIGHT + m, RADIUS);
    draw::glow(c, Box{0, 0, c.width(), c.height()}, draw::stroke(outline, 4), 2, Rgba::hex(0x3DFF7A, 0.8f));
    c.fill(Box{0, 0, c.width(), c.height()}, draw::stroke(outline, 3), paint::solid(Rgba::hex(0x44E87A)));
    c.fill(Box{0, 0, c.width(), c.height()}, draw::stroke(outline, 1), paint::solid(Rgba::hex(0xC8FFD8)));
    return c;
}

// Uses the card's own size and rounded shape, so laid over a card it darkens the face and leaves
// the corners outside it untouched.
Canvas CardPainter::darkFrame() {
    Canvas c(WIDTH, HEIGHT);
    c.fill(CARD_BOX, cardShape(), paint::solid(Rgba(0.02f, 0.03f, 0.05f, 0.55f)));
    return c;
}

// The loop limits come from the asset table, so they must fit the tables here: 52 cards and at
// most nine backs. The face pattern has to take two ints, design before card; snprintf cuts a path
// longer than 63 characters instead of overflowing.
void CardPainter::writeAll(AssetWriter& out) {
    char path[64];
    for (int design = 0; design < assets::CARDS.faceDesigns; ++design)
        for (int card = 0; card < assets::CARDS.cardsPerDesign; ++card) {
            std::snprintf(path, sizeof path, assets::CARDS.facePattern, design, card);
            out.writePng(path, face(design, card));
        }
    for (int design = 0; design < assets::CARDS.backDesigns; ++design) {
        std::snprintf(path, sizeof path, assets::CARDS.backPattern, design);
        out.writePng(path, back(design));
    }
    out.writePng(assets::CARDS.greenFrame, greenFrame());
    out.writePng(assets::CARDS.darkFrame, darkFrame());
}

}  // namespace assetgen
