#pragma once
// Lays UTF-8 text out with a bitmap font: glyph quads in label space (origin bottom-left,
// y up, as the scene uses) and the content size the font's metrics give.
//
// The rules, exactly:
//   - Pen: a line's first glyph starts at 0; each next glyph starts at the previous
//     start + its xadvance + the kerning of the pair. Kerning never crosses a line break.
//   - A line's width (its extent) is the farther of the pen after its last glyph and the
//     rightmost pixel of any of its glyphs (start + xoffset + width); 0 for an empty line.
//     So a last glyph that overhangs its advance counts with max(xadvance, xoffset+width).
//   - '\n' breaks the line; '\r' is ignored. Code points the font lacks (and bytes that
//     are not UTF-8, read as U+FFFD by utf8::decode) are skipped: no quad and no advance.
//   - With a line width above 0, lines wrap greedily at spaces (U+0020): a word that
//     would take the line past the width starts the next line, and the spaces at that
//     break are dropped. A word wider than the width on its own is broken between
//     characters (each line keeps at least one glyph). Trailing spaces that do not fit
//     are dropped. Without a line width nothing wraps.
//   - Size: height = lineHeight x number of lines (no text is 0 lines; "a\n" is 2).
//     Width = the widest line's extent; with a line width, the larger of that width and
//     the widest line (a single glyph can be wider), so the box lines are aligned in is
//     the label's box.
//   - Alignment shifts each line inside the width: left 0, centre (width - extent) / 2,
//     right width - extent.
//   - Line k (0 at the top) has its top at height - k x lineHeight; a glyph's quad is
//     x = shift + start + xoffset, y = line top - yoffset - glyph height, with the glyph's
//     width and height. Glyphs without pixels (width or height 0, e.g. spaces) give no
//     quad. A glyph with a negative xoffset may reach left of 0.

#include <cstdint>
#include <string_view>
#include <vector>

#include "stage/text/BitmapFont.h"
#include "stage/base/Geometry.h"

namespace stage {

enum class TextAlign { Left, Center, Right };

struct TextLayoutOptions {
    float lineWidth = 0.0f;  // wrap width; 0 or less: no wrapping
    TextAlign align = TextAlign::Left;
};

// One glyph to draw: `source` on page `page` in page pixels (origin top-left, as the
// .fnt gives it); `dest` in label space (origin bottom-left, y up).
struct GlyphQuad {
    std::uint32_t codepoint = 0;
    int page = 0;
    Rect source;
    Rect dest;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // in text order
    std::vector<float> lineExtents;  // one per line, top first
    Size size;
};

TextLayout layoutText(const BitmapFont& font, std::string_view utf8, const TextLayoutOptions& options = {});

}  // namespace stage
