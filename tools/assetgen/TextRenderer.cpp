/*
 * Turns text into cropped images with outline, gradient and shadow, using SDL_ttf for the glyph
 * shapes. render and renderGlyph fetch a font from the cache, rasterise it into coverage masks and
 * pass these to compose, which layers the effects and records where the pen lies in the image;
 * draw and drawCentred then place the result. The font cache and SDL_ttf are shared by all callers
 * under one lock, recursive because methods that hold it call each other. Check ok() before
 * drawing, since the constructor reports failures through it.
 */
#include "TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

namespace {

struct FaceFile {
    Face face;
    const char* file;
    const char* name;
};

// The font files behind each face (fonts-dejavu-core and fonts-dejavu-extra).
constexpr FaceFile FACE_FILES[] = {
    {Face::Sans, "DejaVuSans.ttf", "DejaVu Sans"},
    {Face::SansBold, "DejaVuSans-Bold.ttf", "DejaVu Sans Bold"},
    {Face::SansCondensed, "DejaVuSansCondensed.ttf", "DejaVu Sans Condensed"},
    {Face::SansCondensedBold, "DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed Bold"},
    {Face::SerifBold, "DejaVuSerif-Bold.ttf", "DejaVu Serif Bold"},
    {Face::SerifCondensedBold, "DejaVuSerifCondensed-Bold.ttf", "DejaVu Serif Condensed Bold"},
};

// Falls back to the first row, so the reference is valid for any value. A new Face without a row
// here would be drawn in DejaVu Sans without an error.
const FaceFile& faceFile(Face face) {
    for (const FaceFile& f : FACE_FILES)
        if (f.face == face) return f;
    return FACE_FILES[0];
}

// Decodes the first UTF-8 character, or gives 0 for an empty string. For the bytes C3 A9, n is 1,
// the lead byte gives 3, and (3 << 6) | 0x29 is 0xE9.
std::uint32_t firstCodepoint(const std::string& s) {
    if (s.empty()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) return c;
    int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // The lead byte carries fewer data bits the longer the sequence: 5, 4 or 3 for n = 1, 2 or 3.
    std::uint32_t cp = c & (0x3F >> n);
    // The size test stops at the end of a sequence that is cut short.
    for (int i = 1; i <= n && i < static_cast<int>(s.size()); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

}  // namespace

TextRenderer::TextRenderer(std::string fontDir) : fontDir_(std::move(fontDir)) {
    if (TTF_Init() != 0) {
        error_ = std::string("TTF_Init: ") + TTF_GetError();
        return;
    }
    ok_ = true;
    for (const FaceFile& f : FACE_FILES) {
        // Opening each face once finds a missing file at start-up rather than in the middle of a
        // drawing. The fonts stay in the cache.
        if (!font(f.face, 16, 0)) {
            ok_ = false;
            error_ = "cannot open " + fontDir_ + "/" + f.file + ": " + TTF_GetError();
            return;
        }
    }
}

TextRenderer::~TextRenderer() {
    // The fonts must be closed before TTF_Quit, which shuts down the library they belong to.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    TTF_Quit();
}

const char* TextRenderer::faceName(Face face) { return faceFile(face).name; }

// Returns a cached font, opening it on first use. The cache owns the pointer, so callers must not
// close it. A failed open gives null and is not stored, so the next call tries again.
TTF_Font* TextRenderer::font(Face face, int size, int outline) {
    std::lock_guard<std::recursive_mutex> lock(ttfLock_);
    // The outline belongs in the key because TTF_SetFontOutline changes the font object itself; a
    // shared one would alter the plain text and its metrics.
    const auto key = std::make_tuple(face, size, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((fontDir_ + "/" + faceFile(face).file).c_str(), size);
    if (!f) return nullptr;
    TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

LineMetrics TextRenderer::metrics(Face face, int size) {
    std::lock_guard<std::recursive_mutex> lock(ttfLock_);
    TTF_Font* f = font(face, size, 0);
    return LineMetrics{TTF_FontAscent(f), TTF_FontDescent(f), TTF_FontLineSkip(f)};
}

bool TextRenderer::hasGlyph(Face face, int size, std::uint32_t codepoint) {
    std::lock_guard<std::recursive_mutex> lock(ttfLock_);
    return TTF_GlyphIsProvided32(font(face, size, 0), codepoint) != 0;
}

int TextRenderer::kerning(Face face, int size, std::uint32_t left, std::uint32_t right) {
    std::lock_guard<std::recursive_mutex> lock(ttfLock_);
    return TTF_GetFontKerningSizeGlyphs32(font(face, size, 0), left, right);
}

int TextRenderer::textWidth(Face face, int size, const std::string& utf8) {
    std::lock_guard<std::recursive_mutex> lock(ttfLock_);
    int w = 0, h = 0;
    // Empty text and a failed measurement both count as width 0.
    if (utf8.empty() || TTF_SizeUTF8(font(face, size, 0), utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Returns coverage from 0 to 1 per pixel, row by row. A failed render or conversion gives an empty
// mask, whose zero width compose takes as nothing to draw.
Mask TextRenderer::rasterise(TTF_Font* f, const std::string& utf8, std::uint32_t glyph, bool isGlyph) {
    std::lock_guard<std::recursive_mutex> lock(ttfLock_);
    // The colour does not matter, as just the alpha is kept; the paints in compose supply the
    // colours.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = isGlyph ? TTF_RenderGlyph32_Blended(f, glyph, white) : TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    Mask m;
    if (!s) return m;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return m;
    m.width = argb->w;
    m.height = argb->h;
    m.values.resize(static_cast<std::size_t>(m.width) * m.height);
    for (int y = 0; y < m.height; ++y) {
        // Rows are pitch bytes apart, which can be more than width * 4, so the address is worked
        // out in bytes before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < m.width; ++x) m.values[static_cast<std::size_t>(y) * m.width + x] = (row[x] >> 24) / 255.0f;
    }
    SDL_FreeSurface(argb);
    return m;
}

StyledText TextRenderer::compose(const TextStyle& st, const Mask& fill, const Mask& outline, int firstMinX, int advance) {
    StyledText out;
    out.advance = advance;
    // The advance is already set, so text without pixels still moves the pen.
    if (fill.width == 0) return out;
    const LineMetrics lm = metrics(st.face, st.size);
    const int o = st.outline;
    // Room on each side for the outline, the shadow's offset and its blur. With outline 2, shadow
    // (1, 3) and blur 2 this is 2 + 3 + 6 + 2 = 13.
    const int pad = o + std::max(std::abs(st.shadowX), std::abs(st.shadowY)) + 3 * st.shadowBlur + 2;
    // A first glyph that reaches left of the pen has a negative bearing. The bitmap starts at that
    // overhang, so the pen lies this far inside it: a bearing of -2 gives 2.
    const int lead = std::max(0, -firstMinX);
    Canvas c(fill.width + 2 * o + 2 * pad, fill.height + 2 * o + 2 * pad);
    const int ox = pad + o + lead, by = pad + o + lm.ascent;

    if (st.shadowColor.a > 0) {
        Canvas body(c.width(), c.height());
        // The shadow follows the widest shape drawn, the outline when there is one. The outline
        // mask extends o pixels further on each side, so it goes at pad and the fill at pad + o to
        // line up.
        if (o > 0)
            body.drawMask(outline, pad, pad, paint::solid(st.shadowColor));
        else
            body.drawMask(fill, pad + o, pad + o, paint::solid(st.shadowColor));
        c.draw(body.blurred(st.shadowBlur), st.shadowX, st.shadowY);
    }
    if (o > 0) c.drawMask(outline, pad, pad, paint::solid(st.outlineColor));
    // The gradient spans the whole line from ascent to descent (negative, hence below the
    // baseline), not the ink. Short and tall letters thus show the same colour at the same height.
    c.drawMask(fill, pad + o, pad + o, paint::vertical(static_cast<float>(by - lm.ascent), static_cast<float>(by - lm.descent), st.top, st.bottom));

    const Box ink = inkBounds(c);
    if (ink.x1 <= ink.x0) return out;
    Canvas cropped(ink.x1 - ink.x0, ink.y1 - ink.y0);
    cropped.draw(c, -ink.x0, -ink.y0);
    out.image = std::move(cropped);
    // Moves the pen position into the cropped image. It is negative when the ink starts right of
    // the pen: ox = 15 with ink.x0 = 17 gives -2.
    out.originX = ox - ink.x0;
    out.baseline = by - ink.y0;
    out.empty = false;
    return out;
}

StyledText TextRenderer::render(const TextStyle& st, const std::string& utf8) {
    if (utf8.empty()) return StyledText{};
    TTF_Font* f0 = font(st.face, st.size, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(ttfLock_);
        TTF_GlyphMetrics32(f0, firstCodepoint(utf8), &minx, &maxx, &miny, &maxy, &adv);
    }
    const Mask fill = rasterise(f0, utf8, 0, false);
    // The outline comes from a separate font object with the same face and size.
    const Mask outline = st.outline > 0 ? rasterise(font(st.face, st.size, st.outline), utf8, 0, false) : Mask{};
    // The advance is measured without effects, so an outline or shadow does not widen the spacing.
    return compose(st, fill, outline, minx, textWidth(st.face, st.size, utf8));
}

// Like render, but for a single code point, with the glyph's own advance.
StyledText TextRenderer::renderGlyph(const TextStyle& st, std::uint32_t codepoint) {
    TTF_Font* f0 = font(st.face, st.size, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(ttfLock_);
        TTF_GlyphMetrics32(f0, codepoint, &minx, &maxx, &miny, &maxy, &adv);
    }
    const Mask fill = rasterise(f0, {}, codepoint, true);
    const Mask outline = st.outline > 0 ? rasterise(font(st.face, st.size, st.outline), {}, codepoint, true) : Mask{};
    return compose(st, fill, outline, minx, adv);
}

void TextRenderer::draw(Canvas& target, const TextStyle& style, const std::string& utf8, float x, float baselineY,
                        float align, float opacity) {
    const StyledText t = render(style, utf8);
    if (t.empty) return;
    // Alignment uses the advance, so effects do not shift the text. With x = 100, advance 40 and
    // align 0.5 the pen starts at 80.
    const float penX = x - t.advance * align;
    target.draw(t.image, static_cast<int>(std::lround(penX)) - t.originX, static_cast<int>(std::lround(baselineY)) - t.baseline,
                opacity);
}

void TextRenderer::drawCentred(Canvas& target, const TextStyle& style, const std::string& utf8, float cx, float cy,
                               float opacity) {
    const StyledText t = render(style, utf8);
    if (t.empty) return;
    // The image includes outline and shadow, so an offset shadow takes part in the centring.
    target.draw(t.image, static_cast<int>(std::lround(cx - t.image.width() * 0.5f)),
                static_cast<int>(std::lround(cy - t.image.height() * 0.5f)), opacity);
}

Box inkBounds(const Canvas& c) {
    // Starts inside out, so the first visible pixel sets all four sides. x1 and y1 are exclusive.
    Box b{c.width(), c.height(), 0, 0};
    // Alpha up to half an 8-bit step counts as transparent, because it would round to 0.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.premultiplied(x, y).a > 0.5f / 255.0f) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    if (b.x1 <= b.x0) return Box{};
    return b;
}

}  // namespace assetgen
