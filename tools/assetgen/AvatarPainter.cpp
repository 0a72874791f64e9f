/*
 * Draws round avatar badges purely from code, as signed-distance shapes filled with solid colours
 * or gradients, and writes a normal and a dark PNG of each. A table row holds the colours, the
 * direction of the face and the style choices, and one long function turns that row into a
 * picture. It paints back to front on an oversized canvas, so the order of its steps decides what
 * covers what. The bust is built on its own layer, then enlarged, clipped to the badge circle,
 * laid over the background and framed. The finished badge is shrunk to its final size, and the
 * dark form is derived from that finished picture.
 */
#include "AvatarPainter.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/AssetNames.h"
#include "AssetWriter.h"
#include "Draw.h"

namespace assetgen {

namespace {

constexpr int SCALE = 2;  // drawn at twice the size, then shrunk
constexpr float S = AvatarPainter::SIZE * SCALE;

// Long, Bob, Curly, Ponytail and Hood have a part behind the head as well as one in front; the
// other styles are drawn in front only. A new style may therefore need a case in both switches.
enum class Hair { Short, Long, Bob, Bun, Ponytail, Curly, Spiky, Bald, Hood, SidePart };
enum class Hat { None, Cowboy, Fedora, Visor };
enum class Neck { Collar, Tee, BowTie, Tie, Hoodie, Top };

// The table fills this by position, so the order of the fields is part of the table's format:
// inserting or swapping one silently changes the meaning of the rows.
struct Look {
    bool female;
    // Used as a factor on horizontal offsets, so 0 removes them and -1 mirrors them.
    int facing;  // -1 left, 0 front, 1 right
    // The shirt colour also paints the hood, and the hair colour also paints beard, moustache and
    // brows, so a bald look still needs one.
    Rgba background, skin, hair, shirt;
    Hair hairStyle;
    Hat hat = Hat::None;
    Neck neck = Neck::Tee;
    // Rows may stop early, and what they leave out stays false. A row ending in "true, false,
    // false, true" after the neck has glasses and a moustache.
    bool glasses = false, sunglasses = false, beard = false, moustache = false, earrings = false, freckles = false;
};

// Avatar number n is AVATAR_LOOKS[n - 1].
const Look AVATAR_LOOKS[18] = {
    {false, 1, Rgba::hex(0x3C7DD9), Rgba::hex(0xF1C7A5), Rgba::hex(0x6B4226), Rgba::hex(0x2F5FA7), Hair::SidePart, Hat::None, Neck::Collar},
    {true, 1, Rgba::hex(0xE0787F), Rgba::hex(0xF6D2B8), Rgba::hex(0xE8C15A), Rgba::hex(0xC8313D), Hair::Long, Hat::None, Neck::Top, false, false, false, false, true},
    {false, 1, Rgba::hex(0x4FA36B), Rgba::hex(0x9A6544), Rgba::hex(0x1D1A18), Rgba::hex(0x2E7D4F), Hair::Short, Hat::None, Neck::Tee, false, false, true},
    {true, 1, Rgba::hex(0x8E6CC8), Rgba::hex(0xD9A57E), Rgba::hex(0x5A3520), Rgba::hex(0x6E3FA3), Hair::Bob, Hat::None, Neck::Top},
    {true, 0, Rgba::hex(0xF0B43C), Rgba::hex(0x70452C), Rgba::hex(0x1A1412), Rgba::hex(0xE6A21E), Hair::Curly, Hat::None, Neck::Top, false, false, false, false, true},
    {true, 0, Rgba::hex(0x2FA3A0), Rgba::hex(0xF8DCC8), Rgba::hex(0xB5432A), Rgba::hex(0x1F7F86), Hair::Long, Hat::None, Neck::Top, true},
    {false, -1, Rgba::hex(0xA07850), Rgba::hex(0xEBC2A0), Rgba::hex(0xB9B9B9), Rgba::hex(0x6B4A32), Hair::Short, Hat::None, Neck::Collar, true, false, false, true},
    {true, -1, Rgba::hex(0xE58DB5), Rgba::hex(0xE8BE98), Rgba::hex(0x241C1A), Rgba::hex(0xD0457E), Hair::Bun, Hat::None, Neck::Top, false, false, false, false, true},
    {false, -1, Rgba::hex(0xC9874A), Rgba::hex(0xD29A70), Rgba::hex(0x5B3B22), Rgba::hex(0xA8342C), Hair::Short, Hat::Cowboy, Neck::Collar, false, false, true},
    {false, 1, Rgba::hex(0x59606B), Rgba::hex(0xF3CDB0), Rgba::hex(0xF0D36B), Rgba::hex(0x222428), Hair::Spiky, Hat::None, Neck::Tee, false, true},
    {false, 1, Rgba::hex(0x7A2E3A), Rgba::hex(0x5C3A26), Rgba::hex(0x141010), Rgba::hex(0xF2F2F2), Hair::Bald, Hat::None, Neck::BowTie, false, false, true},
    {false, 1, Rgba::hex(0xE0843A), Rgba::hex(0xF4CFB2), Rgba::hex(0xC2561F), Rgba::hex(0xD9772B), Hair::Short, Hat::None, Neck::Tee, false, false, true, false, false, true},
    {true, 1, Rgba::hex(0x3E9B58), Rgba::hex(0xC68E66), Rgba::hex(0x121012), Rgba::hex(0x2B8A4A), Hair::Long, Hat::Visor, Neck::Top, false, false, false, false, true},
    {false, 0, Rgba::hex(0x465A78), Rgba::hex(0xD7A37F), Rgba::hex(0x2E2520), Rgba::hex(0x5A6270), Hair::Short, Hat::Fedora, Neck::Tie},
    {false, 0, Rgba::hex(0x2E6FB0), Rgba::hex(0x6A4330), Rgba::hex(0x17110E), Rgba::hex(0x2467A8), Hair::Curly, Hat::None, Neck::Hoodie},
    {false, 0, Rgba::hex(0x2C3E66), Rgba::hex(0xF0CFAE), Rgba::hex(0x191919), Rgba::hex(0x243B6B), Hair::SidePart, Hat::None, Neck::Collar, true},
    {false, 0, Rgba::hex(0x3A3F47), Rgba::hex(0xC99B78), Rgba::hex(0x2A2D33), Rgba::hex(0x30343B), Hair::Hood, Hat::None, Neck::Hoodie, false, true},
    {true, 0, Rgba::hex(0x1E8C6E), Rgba::hex(0xF2C9A8), Rgba::hex(0x7A4A2A), Rgba::hex(0xF4F4F0), Hair::Ponytail, Hat::Visor, Neck::Top, false, false, false, false, true},
};

// Shapes may reach past the canvas, since fill clips its box. Passing the whole canvas saves
// computing bounds per shape, at the price of evaluating 160 * 160 pixels for each fill.
const Box ALL{0, 0, static_cast<int>(S), static_cast<int>(S)};

// Captures by value, because the returned shape outlives the parameters of this call.
auto ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return sdf::ellipse(x, y, cx, cy, rx, ry); };
}

}  // namespace

// The number must be from 1 to 18, as it indexes the table directly. Later fills cover earlier
// ones, so moving a block changes which parts are hidden.
Canvas AvatarPainter::avatar(int number) const {
    const Look& L = AVATAR_LOOKS[number - 1];
    // The turn of the head is faked by shifting parts by different multiples of f: the head moves
    // 6 towards the facing side, the face a further 5, while neck and ears lag behind the head.
    const float f = static_cast<float>(L.facing);
    Canvas c(static_cast<int>(S), static_cast<int>(S));
    // The radius is 76 of the 80 available; the spare 4 pixels leave room for the dark outer ring
    // centred at 77.5.
    const float cx = S * 0.5f, cy = S * 0.5f, radius = S * 0.5f - 4;

    // Badge background: a radial light behind the head.
    c.fill(ALL, draw::disc(cx, cy, radius), paint::radial(cx - 10, cy - 26, radius * 1.3f, tone(L.background, 0.3f), tone(L.background, -0.35f)));

    // A separate layer, so that the bust can be enlarged and clipped later without touching the
    // background disc.
    Canvas bust(static_cast<int>(S), static_cast<int>(S));
    // 86 when facing right, 74 when facing left, 80 from the front.
    const float hx = cx + f * 6, hy = 68;  // head centre
    const float rx = 26, ry = 32;
    const Rgba skinShade = tone(L.skin, -0.18f), hairShade = tone(L.hair, -0.25f), hairLight = tone(L.hair, 0.2f);

    // Hair behind the head.
    switch (L.hairStyle) {
        case Hair::Long:
            // The lower end of the hair is covered by the shoulders, which are painted afterwards.
            bust.fill(ALL, [&](float x, float y) { return sdf::intersect(sdf::roundedBox(x, y, hx - 36 - f * 3, hy - 30, hx + 36 - f * 3, hy + 62, 30), y - 138); },
                      paint::vertical(hy - 30, hy + 62, L.hair, hairShade));
            break;
        case Hair::Bob:
            // Half-axes of 37 by 38 against the head's 26 by 32 leave a rim of hair about 11
            // pixels wide at the sides once the head is painted over it.
            bust.fill(ALL, ellipse(hx - f * 2, hy + 2, 37, 38), paint::vertical(hy - 36, hy + 40, L.hair, hairShade));
            break;
        case Hair::Curly:
            // The curls sit about 26 degrees apart on an ellipse, roughly 16 pixels from centre to
            // centre with a diameter of 28, so they overlap into a closed bumpy outline.
            for (int i = 0; i < 14; ++i) {
                const float a = i * 6.2831853f / 14;
                const float bx = hx + std::cos(a) * 34, by = hy - 8 + std::sin(a) * 36;
                bust.fill(ALL, draw::disc(bx, by, 14), paint::radial(bx - 4, by - 4, 16, hairLight, L.hair));
            }
            // Fills the hole the ring of curls leaves in its middle. It reaches 38 sideways where
            // the curls reach 34 + 14 = 48, so about 10 pixels of curl stay visible around it.
            bust.fill(ALL, ellipse(hx, hy - 8, 38, 40), paint::solid(L.hair));
            break;
        case Hair::Ponytail:
            // These offsets do not use f, so the tail hangs on the right whichever way the head is
            // turned.
            bust.fill(ALL, [&](float x, float y) { return sdf::capsule(x, y, hx + 16, hy - 26, hx + 34, hy + 26, 11); },
                      paint::vertical(hy - 30, hy + 30, L.hair, hairShade));
            break;
        case Hair::Hood:
            bust.fill(ALL, ellipse(hx, hy - 2, 42, 46), paint::vertical(hy - 48, hy + 40, tone(L.shirt, 0.15f), tone(L.shirt, -0.2f)));
            break;
        default:
            break;
    }

    // Shoulders and clothes.
    bust.fill(ALL, ellipse(cx, S + 8, 64, 58), paint::vertical(S - 52, S, tone(L.shirt, 0.12f), tone(L.shirt, -0.25f)));
    // Neck.
    bust.fill(ALL, draw::rounded(hx - 11 - f * 2, hy + 18, hx + 11 - f * 2, hy + 52, 8), paint::vertical(hy + 18, hy + 50, skinShade, L.skin));
    // The clothes are centred on hx - f * 2, the same middle as the neck above; keep the two in
    // step, or the collar slides off the neck.
    switch (L.neck) {
        case Neck::Collar: {
            const std::vector<sdf::Point> left = {{hx - 14 - f * 2, hy + 44}, {hx - f * 2, hy + 58}, {hx - 20 - f * 2, hy + 58}};
            const std::vector<sdf::Point> right = {{hx + 14 - f * 2, hy + 44}, {hx - f * 2, hy + 58}, {hx + 20 - f * 2, hy + 58}};
            // Channels run from 0 to 1, so 2.4 is an average of 0.8. A shirt of 0.9 in each
            // channel sums to 2.7 and gets a grey collar, as a white one would hardly show against
            // it.
            const Rgba collar = L.shirt.r + L.shirt.g + L.shirt.b > 2.4f ? Rgba::hex(0xDADADA) : Rgba(1, 1, 1);
            // Capturing the points by reference is enough here and below, because fill evaluates
            // the shape before it returns.
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, left); }, paint::solid(collar));
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, right); }, paint::solid(collar));
            break;
        }
        case Neck::Tie: {
            const float nx = hx - f * 2;
            const std::vector<sdf::Point> shirt = {{nx - 12, hy + 46}, {nx + 12, hy + 46}, {nx, hy + 76}};
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, shirt); }, paint::solid(Rgba(1, 1, 1)));
            // The tip at hy + 90 = 158 moves to about 166 in the final enlargement, past the
            // badge's lower edge at 156, so the circle cuts the tie off.
            const std::vector<sdf::Point> tie = {{nx - 4, hy + 50}, {nx + 4, hy + 50}, {nx + 7, hy + 82}, {nx, hy + 90}, {nx - 7, hy + 82}};
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, tie); }, paint::solid(Rgba::hex(0xB3262E)));
            break;
        }
        case Neck::BowTie: {
            const float nx = hx - f * 2, ny = hy + 54;
            const std::vector<sdf::Point> l = {{nx, ny}, {nx - 14, ny - 7}, {nx - 14, ny + 7}};
            const std::vector<sdf::Point> r = {{nx, ny}, {nx + 14, ny - 7}, {nx + 14, ny + 7}};
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, l); }, paint::solid(Rgba::hex(0x111111)));
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, r); }, paint::solid(Rgba::hex(0x111111)));
            // The knot comes last to cover the point where the two triangles meet.
            bust.fill(ALL, draw::disc(nx, ny, 3.5f), paint::solid(Rgba::hex(0x333333)));
            break;
        }
        case Neck::Hoodie:
            bust.fill(ALL, [&](float x, float y) { return sdf::ring(x, y, hx - f * 2, hy + 56, 20, 4); },
                      paint::solid(tone(L.shirt, -0.2f)));
            bust.fill(ALL, [&](float x, float y) { return sdf::capsule(x, y, hx - 8, hy + 62, hx - 9, hy + 82, 1.5f); }, paint::solid(Rgba(1, 1, 1, 0.8f)));
            bust.fill(ALL, [&](float x, float y) { return sdf::capsule(x, y, hx + 6, hy + 62, hx + 7, hy + 82, 1.5f); }, paint::solid(Rgba(1, 1, 1, 0.8f)));
            break;
        case Neck::Top:
            // Distances are negative inside a shape, so the second term keeps only what lies below
            // hy + 46: the lower half of the ellipse, a scooped neckline showing skin.
            bust.fill(ALL, [&](float x, float y) { return sdf::intersect(sdf::ellipse(x, y, hx - f * 2, hy + 46, 20, 14), -(y - (hy + 46))); },
                      paint::solid(L.skin));
            break;
        case Neck::Tee:
            bust.fill(ALL, [&](float x, float y) { return sdf::ring(x, y, hx - f * 2, hy + 44, 14, 2.5f); }, paint::solid(tone(L.shirt, -0.25f)));
            break;
    }

    // Ears: both when facing front, the far-side one otherwise hidden behind the head.
    for (int side : {-1, 1}) {
        // Facing right (1) skips the right ear and keeps the left one.
        if (L.facing != 0 && side == L.facing) continue;
        // Placed so that the head, painted next, hides the inner part. Facing right, the left ear
        // spans hx - 34 to hx - 22 and the head's edge is at hx - 26, so about 8 pixels stick out.
        const float ex = hx + side * (rx - 1) - f * 3;
        bust.fill(ALL, ellipse(ex, hy + 2, 6, 9), paint::solid(skinShade));
        if (L.earrings) {
            // The ring hangs just below the ear. The hair behind the head is already painted, so
            // the ring shows on top of long hair.
            bust.fill(ALL, [&](float x, float y) { return sdf::ring(x, y, ex, hy + 16, 4, 1.3f); }, paint::solid(Rgba::hex(0xF2C744)));
        }
    }
    // Head.
    bust.fill(ALL, ellipse(hx, hy, rx, ry), paint::radial(hx - 8 + f * 4, hy - 12, 44, tone(L.skin, 0.1f), skinShade));
    if (L.facing != 0) {
        // The near cheek bulges a little towards the viewer's side the avatar faces.
        bust.fill(ALL, ellipse(hx + f * 14, hy + 10, 12, 14), paint::solid(L.skin), 0.6f);
    }

    // Beard before the front hair so sideburns join it.
    if (L.beard) {
        // An outline slightly larger than the head, so the beard covers the skin's edge, kept only
        // below hy + 2. The ellipse cut out of it leaves skin around the mouth and follows the
        // face's shift.
        bust.fill(ALL, [&](float x, float y) {
            const float jaw = sdf::intersect(sdf::ellipse(x, y, hx, hy + 4, rx + 1, ry + 2), hy + 2 - y);
            return sdf::subtract(jaw, sdf::ellipse(x, y, hx + f * 5, hy + 17, 10, 6));
        }, paint::vertical(hy, hy + 34, L.hair, hairShade));
    }

    // Face.
    const float fx = hx + f * 5;
    const Rgba eyeColor = Rgba::hex(0x1E1A1A);
    for (int side : {-1, 1}) {
        // True for the side opposite to the facing direction; from the front neither side counts.
        // That eye is smaller and closer to the face's middle: facing right, fx is 91 and the eyes
        // sit at 81.5 and 102.
        const bool far = L.facing != 0 && side != L.facing;
        const float ex = fx + side * (far ? 9.5f : 11.0f);
        const float s = far ? 0.85f : 1.0f;
        // Dark lenses replace the eyes, but brows and cheeks are still drawn.
        if (!L.sunglasses) {
            bust.fill(ALL, ellipse(ex, hy, 3.6f * s, 4.6f * s), paint::solid(eyeColor));
            // The glint has the same offset in both eyes, not a mirrored one, so the light seems
            // to come from one side.
            bust.fill(ALL, draw::disc(ex + 1.2f, hy - 1.6f, 1.3f), paint::solid(Rgba(1, 1, 1, 0.9f)));
        }
        // Brows.
        if (L.hairStyle != Hair::Hood)
            bust.fill(ALL, [&](float x, float y) {
                return sdf::capsule(x, y, ex - 5 * s, hy - 9 + (L.female ? 0 : 0.5f), ex + 5 * s, hy - 10.5f, L.female ? 1.2f : 1.8f);
            }, paint::solid(hairShade));
        // Cheeks.
        bust.fill(ALL, ellipse(ex + side * 3, hy + 10, 5, 3.5f), paint::solid(Rgba::hex(0xE8766A, L.female ? 0.35f : 0.18f)));
    }
    // Nose points the way the avatar faces.
    bust.fill(ALL, [&](float x, float y) { return sdf::capsule(x, y, fx + f * 1, hy + 2, fx + f * 4, hy + 10, 2.6f); }, paint::solid(skinShade));
    // Mouth.
    if (L.female) {
        bust.fill(ALL, ellipse(fx + f * 1, hy + 18, 6.5f, 3.2f), paint::solid(Rgba::hex(0xC9404F)));
        bust.fill(ALL, [&](float x, float y) { return sdf::capsule(x, y, fx - 5 + f, hy + 18, fx + 5 + f, hy + 18, 0.6f); },
                  paint::solid(Rgba::hex(0x7A1E2A)));
    } else {
        // y grows downwards, so angles around half of pi point down. 0.6 and 2.55 lie almost
        // evenly about it, which gives a level smile with its lowest point near hy + 18.
        bust.fill(ALL, [&](float x, float y) { return sdf::arc(x, y, fx + f * 1, hy + 10, 8, 1.5f, 0.6f, 2.55f); },
                  paint::solid(Rgba::hex(0x6E2A22)));
    }
    if (L.moustache) {
        bust.fill(ALL, [&](float x, float y) {
            // Two strokes that meet under the nose and droop by 2 pixels. At the middle they end
            // near hy + 15.6, so the bottom of the smile stays visible.
            return sdf::unite(sdf::capsule(x, y, fx - 8 + f, hy + 15, fx + f, hy + 13, 2.6f), sdf::capsule(x, y, fx + f, hy + 13, fx + 8 + f, hy + 15, 2.6f));
        }, paint::solid(hairShade));
    }
    if (L.freckles) {
        for (int i = 0; i < 6; ++i) {
            // The first three dots go left and the last three right, each group spaced by 4.5. The
            // left ones land at fx - 13.5, fx - 9 and fx - 4.5, with the middle one 2.5 lower; on
            // the right the outer two are the lower ones.
            const float px = fx + (i % 3 - 1) * 4.5f + (i < 3 ? -9 : 9), py = hy + 7 + (i % 2) * 2.5f;
            bust.fill(ALL, draw::disc(px, py, 0.9f), paint::solid(Rgba::hex(0xB06A45, 0.7f)));
        }
    }
    if (L.glasses || L.sunglasses) {
        for (int side : {-1, 1}) {
            const bool far = L.facing != 0 && side != L.facing;
            // The same positions as in the eye loop above; change both together, or the lenses no
            // longer sit over the eyes.
            const float ex = fx + side * (far ? 9.5f : 11.0f);
            auto lens = draw::rounded(ex - 8, hy - 6, ex + 8, hy + 6, 4);
            if (L.sunglasses) bust.fill(ALL, lens, paint::vertical(hy - 6, hy + 6, Rgba::hex(0x2A2F38), Rgba::hex(0x0C0E12)));
            bust.fill(ALL, draw::stroke(lens, 2.0f), paint::solid(Rgba::hex(0x1A1A1A)));
        }
        // The bridge. From the front the lenses are centred 11 from the middle and are 8 wide each
        // way, so their inner edges lie at -3 and +3, just where this line ends.
        bust.fill(ALL, [&](float x, float y) { return sdf::capsule(x, y, fx - 3, hy - 2, fx + 3, hy - 2, 1.0f); }, paint::solid(Rgba::hex(0x1A1A1A)));
    }

    // Hair in front.
    auto cap = [&](float lift) {
        // A crescent: an ellipse 3 pixels larger than the head, minus a face opening moved down by
        // lift. With lift 12 the hair runs from hy - 38 to hy - 20 at the crown, and a larger lift
        // brings the hairline lower. The opening shifts towards the facing side, leaving more hair
        // at the back. It must copy its captures, as lift is gone once the outer lambda returns.
        return [=](float x, float y) {
            return sdf::subtract(sdf::ellipse(x, y, hx, hy - 3, rx + 3, ry + 3), sdf::ellipse(x, y, hx + f * 4, hy + lift, rx + 1, ry));
        };
    };
    // The gradient is tied to the head and not to a shape, so overlapping pieces such as cap and
    // fringe match in colour where they meet.
    const auto hairPaint = paint::vertical(hy - 36, hy, hairLight, L.hair);
    switch (L.hairStyle) {
        case Hair::Short:
            // The second term keeps what lies above hy + 4, which ends the sideburns just below
            // eye level. The longer styles cut at hy + 10 instead.
            bust.fill(ALL, [&](float x, float y) { return sdf::intersect(cap(12)(x, y), y - (hy + 4)); }, hairPaint);
            break;
        case Hair::SidePart:
            bust.fill(ALL, [&](float x, float y) { return sdf::intersect(cap(13)(x, y), y - (hy + 2)); }, hairPaint);
            bust.fill(ALL, [&](float x, float y) {
                // Intersecting with the cap's outer ellipse keeps the swept lock from sticking out
                // beyond the head's outline.
                return sdf::intersect(sdf::ellipse(x, y, hx + 8 + f * 4, hy - 22, 20, 9), sdf::ellipse(x, y, hx, hy - 3, rx + 3, ry + 3));
            }, hairPaint);
            break;
        case Hair::Long:
        case Hair::Bob:
        case Hair::Ponytail:
        case Hair::Bun:
            bust.fill(ALL, [&](float x, float y) { return sdf::intersect(cap(10)(x, y), y - (hy + 10)); }, hairPaint);
            // A side fringe falling over the forehead.
            bust.fill(ALL, [&](float x, float y) {
                return sdf::intersect(sdf::ellipse(x, y, hx - 6 + f * 6, hy - 20, 20, 10), sdf::ellipse(x, y, hx, hy - 3, rx + 3, ry + 3));
            }, hairPaint);
            if (L.hairStyle == Hair::Bun)
                bust.fill(ALL, draw::disc(hx - f * 6, hy - 38, 12), paint::radial(hx - f * 6 - 4, hy - 42, 14, hairLight, L.hair));
            break;
        case Hair::Curly:
            for (int i = 0; i < 7; ++i) {
                // Seven curls from hx - 24 to hx + 24 along an arch: the middle one is at hy - 26
                // and the outermost are 7.5 lower.
                const float bx = hx - 24 + i * 8, by = hy - 26 + std::fabs(i - 3.0f) * 2.5f;
                bust.fill(ALL, draw::disc(bx, by, 8), paint::radial(bx - 2, by - 3, 10, hairLight, L.hair));
            }
            break;
        case Hair::Spiky: {
            // The points must follow the outline in order: left temple, over the top, right
            // temple, then the forehead.
            std::vector<sdf::Point> spikes = {{hx - rx - 2, hy - 4}};
            for (int i = 0; i <= 6; ++i) {
                const float a = 3.14159f + i * 3.14159f / 6;
                // Even steps are tips and odd ones valleys, giving four tips and three valleys.
                // The angle runs from pi to two pi, where the sine is negative, so the points lie
                // above the centre; the middle valley is at hy - 40.
                const float r = i % 2 == 0 ? 44.0f : 30.0f;
                spikes.push_back({hx + std::cos(a) * r * 0.85f + f * 4, hy - 10 + std::sin(a) * r});
            }
            spikes.push_back({hx + rx + 2, hy - 4});
            // Pulls the lower edge up in the middle, so the hair leaves the forehead free.
            spikes.push_back({hx + f * 4, hy - 16});
            bust.fill(ALL, [&](float x, float y) { return sdf::polygon(x, y, spikes); }, hairPaint);
            break;
        }
        case Hair::Bald:
            bust.fill(ALL, ellipse(hx - 8, hy - 20, 9, 5), paint::solid(Rgba(1, 1, 1, 0.18f)));
            break;
        case Hair::Hood:
            // The hood's rim around the face.
            bust.fill(ALL, [&](float x, float y) {
                // The opening is a little larger than the head but sits 6 lower, so its top is at
                // hy - 27 and the rim covers the upper 5 pixels of the head.
                return sdf::subtract(sdf::ellipse(x, y, hx, hy - 2, 40, 44), sdf::ellipse(x, y, hx, hy + 6, 27, 33));
            }, paint::vertical(hy - 46, hy + 40, tone(L.shirt, 0.2f), tone(L.shirt, -0.15f)));
            break;
    }

    // Hats.
    if (L.hat == Hat::Cowboy) {
        const Rgba felt = Rgba::hex(0x7B4B24);
        // Brim, crown, then band: the crown hides the middle of the brim, and the band hides the
        // seam between them.
        bust.fill(ALL, ellipse(hx, hy - 24, 50, 10), paint::vertical(hy - 34, hy - 14, tone(felt, 0.15f), tone(felt, -0.3f)));
        bust.fill(ALL, draw::rounded(hx - 24, hy - 58, hx + 24, hy - 22, 12), paint::vertical(hy - 58, hy - 22, tone(felt, 0.2f), felt));
        bust.fill(ALL, draw::rounded(hx - 24, hy - 32, hx + 24, hy - 26, 2), paint::solid(Rgba::hex(0x3A2312)));
    } else if (L.hat == Hat::Fedora) {
        const Rgba felt = Rgba::hex(0x2B2E33);
        bust.fill(ALL, ellipse(hx, hy - 24, 42, 8), paint::solid(tone(felt, -0.2f)));
        bust.fill(ALL, [&](float x, float y) {
            return sdf::subtract(sdf::roundedBox(x, y, hx - 24, hy - 56, hx + 24, hy - 22, 10), sdf::ellipse(x, y, hx, hy - 60, 8, 6));
        }, paint::vertical(hy - 56, hy - 22, tone(felt, 0.25f), felt));
        bust.fill(ALL, draw::rounded(hx - 24, hy - 33, hx + 24, hy - 27, 2), paint::solid(Rgba::hex(0x8E2230)));
    } else if (L.hat == Hat::Visor) {
        bust.fill(ALL, draw::rounded(hx - rx - 2, hy - 28, hx + rx + 2, hy - 21, 3), paint::solid(Rgba::hex(0x1B5E3B)));
        bust.fill(ALL, [&](float x, float y) {
            // Keeps the upper half of the ellipse, above hy - 22, and pushes it towards the facing
            // side. The colour is slightly see-through, so hair shows faintly behind it.
            return sdf::intersect(sdf::ellipse(x, y, hx + f * 10, hy - 22, 30, 10), y - (hy - 22));
        }, paint::solid(Rgba::hex(0x2FB36B, 0.85f)));
    }

    // Enlarge the bust a little about the chin so the face fills the badge, keep it inside
    // the badge, then frame it.
    Canvas fitted(bust.width(), bust.height());
    // The pivot at y = 98 stays put and the rest moves away from it: the top of the head goes from
    // 36 to about 27. The crown of the cowboy hat goes from 10 to about -2, so the badge cuts it.
    const float pivotY = hy + 30, zoom = 1.14f;
    // Products apply right to left: move the pivot to the origin, scale, move it back.
    fitted.drawTransformed(bust, Affine::translate(cx, pivotY) * Affine::scale(zoom, zoom) * Affine::translate(-cx, -pivotY));
    // Must follow the enlargement, which would otherwise push shoulders and hats back over the
    // edge.
    fitted.clipTo(draw::disc(cx, cy, radius));
    c.draw(fitted, 0, 0);
    // The rings come last, so that they cover the cut edge of the bust.
    c.fill(ALL, [&](float x, float y) { return sdf::ring(x, y, cx, cy, radius - 1.5f, 2.5f); }, paint::solid(Rgba(1, 1, 1, 0.85f)));
    c.fill(ALL, [&](float x, float y) { return sdf::ring(x, y, cx, cy, radius + 1.5f, 1.0f); }, paint::solid(Rgba(0, 0, 0, 0.35f)));
    return c.downsampled(SCALE);
}

Canvas AvatarPainter::dark(const Canvas& avatar) { return draw::darkened(avatar, 0.42f, 0.15f); }

// The range comes from the shared asset names, and it must stay within the rows of the table
// above.
void AvatarPainter::writeAll(AssetWriter& out) const {
    char path[64];
    for (int n = assets::AVATARS.first; n <= assets::AVATARS.last; ++n) {
        const Canvas a = avatar(n);
        // Each pattern must take exactly one int. A path longer than 63 characters would be cut
        // short by snprintf.
        std::snprintf(path, sizeof path, assets::AVATARS.pattern, n);
        out.writePng(path, a);
        std::snprintf(path, sizeof path, assets::AVATARS.darkPattern, n);
        // Reuses the picture drawn above, so both files show the same badge and the costly drawing
        // runs once per avatar.
        out.writePng(path, dark(a));
    }
}

}  // namespace assetgen
