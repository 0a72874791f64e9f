#pragma once
// A bitmap font in the AngelCode BMFont text format (".fnt"): the line metrics, the page
// images the glyphs sit on, each glyph's rectangle and placement, and kerning pairs.
// A plain value, parsed once and shared read-only (see BitmapFontCache); laying text out
// with it is TextLayout's job.
//
// Read from the file: "info" (face, size), "common" (lineHeight, base, scaleW, scaleH,
// pages), "page" (id, file), "char" (id, x, y, width, height, xoffset, yoffset,
// xadvance, page, chnl) and "kerning" (first, second, amount). Other lines and keys are
// ignored; "chars" and "kernings" counts are not checked. Refused, with one log line:
// the binary and XML forms of the format, a missing line height or page size, or one
// outside 1..kMaxMetric, a page id out of range or missing, a glyph on a page that does
// not exist or reaching outside its page, and a number that does not parse. A glyph id
// below 0 (some tools write -1 for "no glyph") is skipped.
//
// Numbers are kept in a sane range, so that laying text out cannot overflow: besides the
// bounds above, the placements (base, xoffset, yoffset, xadvance, kerning amount) are
// clamped to -kMaxMetric..kMaxMetric with one log line for the font, since one misplaced
// glyph should not cost the whole font. Any other number beyond an int is refused.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stage {

// One glyph, in the file's units: x, y, width, height on the page (pixels, origin at the
// page's top-left); xoffset, yoffset from the pen and the line's top to the glyph's
// top-left (y down); xadvance to the next pen position.
struct BitmapGlyph {
    std::uint32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
    int channel = 15;
};

class BitmapFont {
public:
    // The bound of every metric and placement (also the largest page an image can be).
    static constexpr int kMaxMetric = 8192;

    // Parses the text of a .fnt file; `path` is where it came from (page files are found
    // beside it, and the log line names it).
    static std::optional<BitmapFont> parse(std::string_view text, const std::string& path);
    // Reads and parses the file at `path`.
    static std::optional<BitmapFont> load(const std::string& path);

    const std::string& path() const { return path_; }
    const std::string& face() const { return face_; }
    int size() const { return size_; }
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    int scaleW() const { return scaleW_; }
    int scaleH() const { return scaleH_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The page's file name as written in the font.
    const std::string& pageFile(int page) const;
    // The page's file beside the font file (as written when it is absolute); empty for a
    // page that does not exist.
    std::string pagePath(int page) const;

    // The glyph for a code point, or null when the font has none.
    const BitmapGlyph* glyph(std::uint32_t id) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    // The pen adjustment between two glyphs (0 when the font has none for the pair).
    int kerning(std::uint32_t first, std::uint32_t second) const;

private:
    BitmapFont() = default;

    std::string path_;
    std::string face_;
    int size_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<std::uint32_t, BitmapGlyph> glyphs_;
    std::unordered_map<std::uint64_t, int> kernings_;  // first << 32 | second
};

}  // namespace stage
