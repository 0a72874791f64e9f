#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "Canvas.h"
#include "TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

// Text drawn with its effects. The image's top-left corner lies at (-originX, -baseline)
// from the pen position on the baseline; advance is how far the pen moves.
struct StyledText {
    Canvas image;
    int originX = 0;
    int baseline = 0;
    int advance = 0;
    bool empty = true;  // no visible pixel (a space)
};

// Vertical metrics of a face at a size, in pixels.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;  // negative, below the baseline
    int lineSkip = 0;
};

// Renders text and glyphs with SDL2_ttf from the DejaVu fonts and adds the outline,
// gradient and shadow of a TextStyle. Opens SDL_ttf for its lifetime. Painters on several
// threads may share one renderer: every call into SDL_ttf (one FreeType library) is
// serialised by a lock.
class TextRenderer {
public:
    explicit TextRenderer(std::string fontDir);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    StyledText render(const TextStyle& style, const std::string& utf8);
    StyledText renderGlyph(const TextStyle& style, std::uint32_t codepoint);

    LineMetrics metrics(Face face, int size);
    bool hasGlyph(Face face, int size, std::uint32_t codepoint);
    int kerning(Face face, int size, std::uint32_t left, std::uint32_t right);
    // Advance width of a string at a size (without effects).
    int textWidth(Face face, int size, const std::string& utf8);
    static const char* faceName(Face face);

    // Draws styled text into a canvas. align: 0 left, 0.5 centred, 1 right of x; the
    // text's baseline lies at baselineY.
    void draw(Canvas& target, const TextStyle& style, const std::string& utf8, float x, float baselineY,
              float align = 0.5f, float opacity = 1.0f);
    // Draws styled text centred on its visible pixels at (cx, cy).
    void drawCentred(Canvas& target, const TextStyle& style, const std::string& utf8, float cx, float cy,
                     float opacity = 1.0f);

private:
    TTF_Font* font(Face face, int size, int outline);
    // Renders with SDL_ttf: the first-glyph left bearing decides where the pen starts.
    Mask rasterise(TTF_Font* f, const std::string& utf8, std::uint32_t glyph, bool isGlyph);
    StyledText compose(const TextStyle& style, const Mask& fill, const Mask& outline, int firstMinX, int advance);

    std::recursive_mutex ttfLock_;  // SDL_ttf and the font cache
    std::string fontDir_;
    bool ok_ = false;
    std::string error_;
    std::map<std::tuple<Face, int, int>, TTF_Font*> fonts_;
};

// Bounds of the non-transparent pixels of a canvas; an empty box when there is none.
Box inkBounds(const Canvas& c);

}  // namespace assetgen
