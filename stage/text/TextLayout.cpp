/*
 * Decodes UTF-8 into code points, splits them into hard lines, wraps those when a width is given,
 * then measures and places each line. Wrapping, measuring and placing all move a Pen through
 * advance, so the extent a line is wrapped by and the position of its quads come from the same
 * arithmetic. Wrapper builds the current line in current_ and pen_, which must change together,
 * and newLine hands it to the output.
 */
#include "stage/text/TextLayout.h"

#include <algorithm>

#include "stage/base/Utf8.h"

namespace stage {
namespace {

constexpr std::uint32_t kSpace = 0x20;
// Rounding slack when comparing an extent with the wrap width.
constexpr float kFitSlack = 1e-3f;

using Codepoints = std::vector<std::uint32_t>;

// A line's pen as glyphs are appended.
struct Pen {
    float next = 0.0f;   // where the next glyph starts, before kerning
    float reach = 0.0f;  // rightmost pixel so far
    // Left half of the next kerning pair; it means nothing until any is true.
    std::uint32_t prev = 0;
    bool any = false;

    // A glyph at 0 with xoffset 1, width 12 and xadvance 10 leaves next at 10 and reach at 13, so
    // the extent is 13.
    float extent() const { return any ? std::max(reach, next) : 0.0f; }
};

// Appends `c` to the pen and returns its glyph (null when the font lacks it, which moves
// nothing); `start` receives where the glyph starts.
const BitmapGlyph* advance(const BitmapFont& font, Pen& pen, std::uint32_t c, float* start = nullptr) {
    const BitmapGlyph* g = font.glyph(c);
    // Returns before the pen changes, so the glyphs on either side of a missing code point are
    // still kerned as a pair.
    if (!g) return nullptr;
    const float x = pen.next + (pen.any ? static_cast<float>(font.kerning(pen.prev, c)) : 0.0f);
    pen.reach = std::max(pen.reach, x + static_cast<float>(g->xoffset) + static_cast<float>(g->width));
    pen.next = x + static_cast<float>(g->xadvance);
    pen.prev = c;
    pen.any = true;
    if (start) *start = x;
    return g;
}

// Splits one hard line into wrapped lines.
class Wrapper {
public:
    Wrapper(const BitmapFont& font, float width, std::vector<Codepoints>& out) : font_(font), width_(width), out_(out) {}

    // Takes the line as runs of spaces, each with the word after it, and decides on the two
    // together. An empty line skips the loop but still reaches the final newLine, so a blank line
    // keeps its height.
    void wrap(const Codepoints& line) {
        std::size_t i = 0;
        while (i < line.size()) {
            Codepoints spaces, word;
            while (i < line.size() && line[i] == kSpace) spaces.push_back(line[i++]);
            while (i < line.size() && line[i] != kSpace) word.push_back(line[i++]);
            if (word.empty()) {
                trailingSpaces(spaces);
                break;
            }
            // With a width of 50 and every glyph advancing 10 without overhang, "aa bb" just fits;
            // "aa bbb" would reach 60, so "bbb" starts the next line.
            if (fitsWith(spaces, word)) {
                append(spaces);
                append(word);
            } else if (hasWord_) {
                newLine();  // the spaces at the break are dropped
                if (fitsWith({}, word)) append(word);
                else placeByCharacters(word);
            } else {
                // Only leading spaces so far: they go with the word.
                spaces.insert(spaces.end(), word.begin(), word.end());
                placeByCharacters(spaces);
            }
            // Set after placing, because newLine clears it on the way and the line now holds at
            // least the end of this word.
            hasWord_ = true;
        }
        newLine();
    }

private:
    bool fits(const Pen& p) const { return p.extent() <= width_ + kFitSlack; }

    bool fitsWith(const Codepoints& a, const Codepoints& b) const {
        // Tried on a copy of the pen, so kerning with the line's last glyph counts and nothing
        // needs undoing when the word does not fit.
        Pen trial = pen_;
        for (std::uint32_t c : a) advance(font_, trial, c);
        for (std::uint32_t c : b) advance(font_, trial, c);
        return fits(trial);
    }

    void append(const Codepoints& cs) {
        for (std::uint32_t c : cs) {
            advance(font_, pen_, c);
            current_.push_back(c);
        }
    }

    void placeByCharacters(const Codepoints& cs) {
        for (std::uint32_t c : cs) {
            Pen trial = pen_;
            if (!advance(font_, trial, c)) {
                current_.push_back(c);  // missing glyph: takes no room
                continue;
            }
            // Without the any test, a glyph wider than the width would push out an empty line
            // before itself. At width 25 and advances of 10, five glyphs break as 2, 2 and 1.
            if (pen_.any && !fits(trial)) {
                newLine();
                // The glyph is advanced again on the fresh pen, since trial holds its position and
                // kerning on the line just closed.
                advance(font_, pen_, c);
            } else {
                pen_ = trial;
            }
            current_.push_back(c);
        }
    }

    // Keeps the spaces up to the first that does not fit: with 20 of 35 used and spaces of 10, one
    // of two stays.
    void trailingSpaces(const Codepoints& spaces) {
        for (std::uint32_t c : spaces) {
            Pen trial = pen_;
            advance(font_, trial, c);
            if (!fits(trial)) return;
            pen_ = trial;
            current_.push_back(c);
        }
    }

    void newLine() {
        out_.push_back(std::move(current_));
        // A moved-from vector has no guaranteed contents, so it is cleared before reuse.
        current_.clear();
        pen_ = Pen{};
        hasWord_ = false;
    }

    const BitmapFont& font_;
    float width_;
    std::vector<Codepoints>& out_;
    Codepoints current_;
    Pen pen_;
    bool hasWord_ = false;
};

float extentOf(const BitmapFont& font, const Codepoints& line) {
    Pen pen;
    for (std::uint32_t c : line) advance(font, pen, c);
    return pen.extent();
}

}  // namespace

TextLayout layoutText(const BitmapFont& font, std::string_view utf8, const TextLayoutOptions& options) {
    TextLayout layout;
    // The list of hard lines starts with one entry, so without this return empty text would be one
    // line high.
    if (utf8.empty()) return layout;

    // Hard lines first, then wrapping.
    std::vector<Codepoints> hard(1);
    for (std::uint32_t c : utf8::decode(utf8)) {
        if (c == '\r') continue;
        if (c == '\n') hard.emplace_back();
        else hard.back().push_back(c);
    }
    std::vector<Codepoints> lines;
    if (options.lineWidth > 0.0f) {
        Wrapper wrapper(font, options.lineWidth, lines);
        for (const Codepoints& line : hard) wrapper.wrap(line);
    } else {
        lines = std::move(hard);
    }

    float widest = 0.0f;
    for (const Codepoints& line : lines) {
        layout.lineExtents.push_back(extentOf(font, line));
        widest = std::max(widest, layout.lineExtents.back());
    }
    const float boxWidth = options.lineWidth > 0.0f ? std::max(options.lineWidth, widest) : widest;
    const float lineHeight = static_cast<float>(font.lineHeight());
    layout.size = Size(boxWidth, lineHeight * static_cast<float>(lines.size()));

    for (std::size_t k = 0; k < lines.size(); ++k) {
        const float extent = layout.lineExtents[k];
        float shift = 0.0f;
        // In a box 100 wide, a line of extent 60 shifts by 20 when centred and by 40 when
        // right-aligned.
        if (options.align == TextAlign::Center) shift = (boxWidth - extent) * 0.5f;
        if (options.align == TextAlign::Right) shift = boxWidth - extent;
        const float top = layout.size.height - static_cast<float>(k) * lineHeight;
        Pen pen;
        for (std::uint32_t c : lines[k]) {
            float start = 0.0f;
            const BitmapGlyph* g = advance(font, pen, c, &start);
            // Tested after advance, so a space still moves the pen for the glyphs behind it.
            if (!g || g->width == 0 || g->height == 0) continue;
            GlyphQuad q;
            q.codepoint = c;
            q.page = g->page;
            q.source = Rect(static_cast<float>(g->x), static_cast<float>(g->y), static_cast<float>(g->width),
                            static_cast<float>(g->height));
            // With two lines of height 20, the second line's top is at 20; a glyph there with
            // yoffset 4 and height 12 has its bottom at 4.
            q.dest = Rect(shift + start + static_cast<float>(g->xoffset),
                          top - static_cast<float>(g->yoffset) - static_cast<float>(g->height),
                          static_cast<float>(g->width), static_cast<float>(g->height));
            layout.quads.push_back(q);
        }
    }
    return layout;
}

}  // namespace stage
