/*
 * Renders the glyphs of one font style, packs them into a single page and describes them in the
 * BMFont text format. build collects the glyphs first, tries page widths with pack, then draws the
 * page and writes the metrics from the same glyph records. Nothing is written until a page size
 * has been found.
 */
#include "BitmapFontBuilder.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "AssetWriter.h"
#include "Canvas.h"
#include "TextRenderer.h"

namespace assetgen {

namespace {

constexpr int GLYPH_SPACING = 2;   // transparent pixels between packed glyphs
constexpr int MAX_PAGE_SIZE = 2048;

// Symbols beyond ASCII: the four suits, ellipsis, multiplication sign, copyright, bullet.
constexpr std::uint32_t EXTRA_SYMBOLS[] = {0x2660, 0x2665, 0x2666, 0x2663, 0x2026, 0x00D7, 0x00A9, 0x2022};

// A glyph without pixels, such as the space, is not placed and keeps x and y at 0, but it still
// gets a char line for its advance.
struct PackedGlyph {
    std::uint32_t id = 0;
    StyledText text;
    int x = 0, y = 0;
};

// Shelf packing of glyphs sorted tallest first; returns the height used at this width.
int pack(std::vector<PackedGlyph*>& order, int width) {
    int x = GLYPH_SPACING, y = GLYPH_SPACING, shelf = 0;
    for (PackedGlyph* g : order) {
        if (g->text.empty) continue;
        const int w = g->text.image.width(), h = g->text.image.height();
        // A new shelf starts when the glyph and its right gap do not fit. At width 64 with glyphs
        // 28 wide, x goes 2, 32, 62, and the third glyph moves down.
        if (x + w + GLYPH_SPACING > width) {
            x = GLYPH_SPACING;
            y += shelf + GLYPH_SPACING;
            shelf = 0;
        }
        // Positions are stored in the glyphs themselves, so each call overwrites the result of the
        // one before.
        g->x = x;
        g->y = y;
        x += w + GLYPH_SPACING;
        shelf = std::max(shelf, h);
    }
    return y + shelf + GLYPH_SPACING;
}

bool isBold(Face f) { return f == Face::SansBold || f == Face::SansCondensedBold || f == Face::SerifBold || f == Face::SerifCondensedBold; }

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// No code point may appear twice, because each entry becomes a char line of its own.
std::vector<std::uint32_t> BitmapFontBuilder::charset(bool accented) {
    std::vector<std::uint32_t> cs;
    for (std::uint32_t c = 32; c <= 126; ++c) cs.push_back(c);
    for (std::uint32_t c : EXTRA_SYMBOLS) cs.push_back(c);
    if (accented) {
        // From the inverted exclamation mark on, without the soft hyphen (invisible) and
        // the symbols already among the extras.
        for (std::uint32_t c = 0xA1; c <= 0x17F; ++c)
            if (c != 0xAD && std::find(std::begin(EXTRA_SYMBOLS), std::end(EXTRA_SYMBOLS), c) == std::end(EXTRA_SYMBOLS))
                cs.push_back(c);
    }
    return cs;
}

bool BitmapFontBuilder::build(const FontSpec& font) {
    const TextStyle& st = font.style;
    const LineMetrics lm = text_.metrics(st.face, st.size);
    // The outline adds to the ascent, so the baseline moves down by its width.
    const int base = lm.ascent + st.outline;
    // Adding 0.5 before the cast rounds to the nearest pixel: 31 * 0.9 = 27.9 becomes 28.
    const int lineHeight = static_cast<int>(lm.lineSkip * font.lineScale + 0.5f) + st.outline;

    std::vector<PackedGlyph> glyphs;
    for (std::uint32_t cp : charset(font.accented)) {
        if (!text_.hasGlyph(st.face, st.size, cp)) continue;
        PackedGlyph g;
        g.id = cp;
        g.text = text_.renderGlyph(st, cp);
        glyphs.push_back(std::move(g));
    }
    std::vector<PackedGlyph*> order;
    // Pointers are taken only once the vector is complete, since growing it would move the glyphs.
    for (PackedGlyph& g : glyphs) order.push_back(&g);
    // A stable sort keeps glyphs of equal height in charset order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [](const PackedGlyph* a, const PackedGlyph* b) {
        return a->text.image.height() > b->text.image.height();
    });

    // The most nearly square power-of-two page that holds every glyph (then the smallest).
    int pageW = 0, pageH = 0;
    for (int w = 64; w <= MAX_PAGE_SIZE; w *= 2) {
        int h = 16;
        const int used = pack(order, w);
        while (h < used) h *= 2;
        if (h > MAX_PAGE_SIZE) continue;
        // The longer side decides first, then the area: 256 x 128 beats 256 x 256. On a full tie
        // the narrower page, tried earlier, stays.
        const bool better = pageW == 0 || std::max(w, h) < std::max(pageW, pageH) ||
                            (std::max(w, h) == std::max(pageW, pageH) && w * h < pageW * pageH);
        if (better) {
            pageW = w;
            pageH = h;
        }
    }
    if (pageW == 0) return false;
    // The trials left the positions of the last width tried, so the chosen width is packed again
    // before drawing.
    pack(order, pageW);

    Canvas page(pageW, pageH);
    for (const PackedGlyph& g : glyphs)
        if (!g.text.empty) page.draw(g.text.image, g.x, g.y);

    const std::string name = baseName(font.path);
    std::string fnt;
    char line[512];
    std::snprintf(line, sizeof line,
                  "info face=\"%s\" size=%d bold=%d italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
                  "padding=0,0,0,0 spacing=%d,%d outline=%d\n",
                  TextRenderer::faceName(st.face), st.size, isBold(st.face) ? 1 : 0, GLYPH_SPACING, GLYPH_SPACING, st.outline);
    fnt += line;
    std::snprintf(line, sizeof line,
                  "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 "
                  "blueChnl=0\n",
                  lineHeight, base, pageW, pageH);
    fnt += line;
    fnt += "page id=0 file=\"" + name + ".png\"\n";
    // The count includes the empty glyphs, as they get lines too.
    std::snprintf(line, sizeof line, "chars count=%zu\n", glyphs.size());
    fnt += line;
    for (const PackedGlyph& g : glyphs) {
        const int w = g.text.empty ? 0 : g.text.image.width();
        const int h = g.text.empty ? 0 : g.text.image.height();
        const int xoff = g.text.empty ? 0 : -g.text.originX;
        // Lines the glyph up on the common baseline: with base 30 and its own baseline at row 24,
        // it starts 6 pixels down.
        const int yoff = g.text.empty ? 0 : base - g.text.baseline;
        // The advance grows by half the outline, rounded up: an outline of 3 adds 2.
        std::snprintf(line, sizeof line,
                      "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n", g.id,
                      g.text.empty ? 0 : g.x, g.text.empty ? 0 : g.y, w, h, xoff, yoff, g.text.advance + (st.outline + 1) / 2);
        fnt += line;
    }
    // The lines are gathered first because their count has to be written ahead of them.
    std::vector<std::string> kerns;
    for (const PackedGlyph& a : glyphs) {
        // Kerning is limited to ASCII, which bounds the lookups to 95 * 95 = 9025 pairs even with
        // accented letters.
        if (a.id > 126) continue;
        for (const PackedGlyph& b : glyphs) {
            if (b.id > 126) continue;
            const int k = text_.kerning(st.face, st.size, a.id, b.id);
            if (k == 0) continue;
            std::snprintf(line, sizeof line, "kerning first=%u second=%u amount=%d\n", a.id, b.id, k);
            kerns.push_back(line);
        }
    }
    std::snprintf(line, sizeof line, "kernings count=%zu\n", kerns.size());
    fnt += line;
    for (const std::string& k : kerns) fnt += k;

    out_.writePng(font.path + ".png", page);
    out_.writeText(font.path + ".fnt", fnt);
    // True means the glyphs fitted on a page; a failed write is recorded by the writer instead.
    return true;
}

}  // namespace assetgen
