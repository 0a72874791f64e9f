/*
 * Turns the text form of a bitmap font description into glyphs, kerning pairs and page names, and
 * answers lookups on them. load reads the file and gives its text to parse, which cuts each line
 * into attributes with splitLine and takes typed values from them through a Reader. The Readers
 * share one error string, and the first problem written there ends the loop and refuses the whole
 * font. Glyphs wait in a list until every line is read, because the page count and page size they
 * are checked against may come later in the text.
 */
#include "stage/text/BitmapFont.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "stage/base/Log.h"

namespace stage {
namespace {

// A page count beyond this is not a font we could ever draw.
constexpr int kMaxPages = 256;

// The first code fills the high half, so order counts: (65, 86) and (86, 65) are different keys.
std::uint64_t pairKey(std::uint32_t first, std::uint32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// One line of the file: its tag and its key=value attributes (quotes removed).
struct Line {
    // These views point into the text given to parse, so a Line must not outlive it.
    std::string_view tag;
    std::map<std::string_view, std::string_view, std::less<>> values;
};

// The line `char id=65 x=2` gives the tag "char" and the values id "65" and x "2". An empty line
// gives an empty tag, which parse passes over like an unknown one.
Line splitLine(std::string_view s) {
    Line line;
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < s.size() && isSpace(s[i])) ++i;
    };
    skipSpaces();
    const std::size_t tagStart = i;
    while (i < s.size() && !isSpace(s[i])) ++i;
    line.tag = s.substr(tagStart, i - tagStart);
    while (true) {
        skipSpaces();
        if (i >= s.size()) break;
        const std::size_t keyStart = i;
        while (i < s.size() && s[i] != '=' && !isSpace(s[i])) ++i;
        const std::string_view key = s.substr(keyStart, i - keyStart);
        // The equals sign must touch the key: `x = 5` leaves x absent.
        if (i >= s.size() || s[i] != '=') continue;  // a bare word: ignored
        ++i;
        std::string_view value;
        if (i < s.size() && s[i] == '"') {
            // Inside quotes spaces belong to the value, as in face="Some Name". There are no
            // escapes, and an unclosed quote runs to the end of the line.
            const std::size_t valueStart = ++i;
            while (i < s.size() && s[i] != '"') ++i;
            value = s.substr(valueStart, i - valueStart);
            if (i < s.size()) ++i;
        } else {
            const std::size_t valueStart = i;
            while (i < s.size() && !isSpace(s[i])) ++i;
            value = s.substr(valueStart, i - valueStart);
        }
        // A key given twice on a line keeps its last value.
        line.values[key] = value;
    }
    return line;
}

// What a field accepts: a number outside min..max refuses the font, or, with `clamp`, is
// brought to the nearer bound.
struct Range {
    // Wider than int, so that a parsed number is compared with the bounds before it is narrowed.
    long long min;
    long long max;
    bool clamp = false;
};
constexpr Range kAnyInt{INT_MIN, INT_MAX};
constexpr Range kMetric{1, BitmapFont::kMaxMetric};
constexpr Range kPlacement{-BitmapFont::kMaxMetric, BitmapFont::kMaxMetric, /*clamp=*/true};

// Reads the attributes of one line, remembering the first problem and whether a number
// was clamped.
class Reader {
public:
    // Holds references to the line and to parse's error and clamp flag, so all three must outlive
    // it.
    Reader(const Line& line, int number, std::string& error, bool& clamped)
        : line_(line), number_(number), error_(error), clamped_(clamped) {}

    // The integer under `key`; `fallback` when absent; an error when it does not parse or
    // lies outside `range` without clamping.
    int integer(std::string_view key, int fallback, Range range = kAnyInt) {
        auto it = line_.values.find(key);
        if (it == line_.values.end()) return fallback;
        return parse(key, it->second, range);
    }
    // The 0 returned on failure is only a filler; callers have to look at the error before they
    // rely on the value.
    int required(std::string_view key, Range range = kAnyInt) {
        auto it = line_.values.find(key);
        if (it == line_.values.end()) {
            fail(key, "is missing");
            return 0;
        }
        return parse(key, it->second, range);
    }
    std::string text(std::string_view key) const {
        auto it = line_.values.find(key);
        return it == line_.values.end() ? std::string() : std::string(it->second);
    }
    void fail(std::string_view key, const std::string& what) {
        // Later failures on the same line must not hide the first one.
        if (!error_.empty()) return;
        error_ = "line " + std::to_string(number_) + ": " + std::string(line_.tag) + " " + std::string(key) + " " + what;
    }

private:
    int parse(std::string_view key, std::string_view v, Range range) {
        long long out = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
        // Digits too many even for a long long are an error also where the range clamps, since
        // there is no value to bring to a bound. With other characters after the digits the text
        // counts as not a number.
        if (ec == std::errc::result_out_of_range && end == v.data() + v.size()) {
            fail(key, "is out of range");
            return 0;
        }
        // from_chars stops at the first character it cannot use, so comparing `end` is what
        // refuses "12px". It takes a leading minus but no plus.
        if (ec != std::errc() || end != v.data() + v.size() || v.empty()) {
            fail(key, "is not a number");
            return 0;
        }
        if (out >= range.min && out <= range.max) return static_cast<int>(out);
        if (!range.clamp) {
            fail(key, "must be from " + std::to_string(range.min) + " to " + std::to_string(range.max));
            return 0;
        }
        clamped_ = true;
        return static_cast<int>(std::clamp(out, range.min, range.max));
    }

    const Line& line_;
    int number_;
    std::string& error_;
    bool& clamped_;
};

}  // namespace

// `path` is not opened here; it names the font in log lines and is kept so that pagePath can
// resolve page files beside it.
std::optional<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& path) {
    auto refuse = [&](const std::string& why) -> std::optional<BitmapFont> {
        log("font: cannot use %s (%s)", path.c_str(), why.c_str());
        return std::nullopt;
    };
    // The byte order mark goes first, or the two format tests below would not see the real start.
    // substr with a count copes with text shorter than that.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.substr(0, 3) == "BMF") return refuse("binary fonts are not supported, only the text form");
    if (text.substr(0, 1) == "<") return refuse("XML fonts are not supported, only the text form");

    BitmapFont font;
    font.path_ = path;
    std::string error;
    bool clamped = false;
    bool haveCommon = false;
    std::vector<bool> pageSeen;
    std::vector<std::pair<int, BitmapGlyph>> glyphs;  // checked against the pages at the end

    int number = 0;
    while (!text.empty() && error.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A last line without a newline takes all the remaining text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const Line line = splitLine(raw);
        Reader r(line, number, error, clamped);
        if (line.tag == "info") {
            font.face_ = r.text("face");
            font.size_ = r.integer("size", 0);
        } else if (line.tag == "common") {
            haveCommon = true;
            font.lineHeight_ = r.required("lineHeight", kMetric);
            // Without a base the baseline falls at the bottom of the line, at lineHeight.
            font.base_ = r.integer("base", font.lineHeight_, kPlacement);
            font.scaleW_ = r.required("scaleW", kMetric);
            font.scaleH_ = r.required("scaleH", kMetric);
            const int pages = r.integer("pages", 1);
            if (error.empty() && (pages < 1 || pages > kMaxPages)) r.fail("pages", "is out of range");
            // Both vectors are reset together and keep the same size. A second common line
            // therefore forgets the pages named before it.
            if (error.empty()) {
                font.pages_.assign(static_cast<std::size_t>(pages), std::string());
                pageSeen.assign(static_cast<std::size_t>(pages), false);
            }
        } else if (line.tag == "page") {
            const int id = r.required("id");
            const std::string file = r.text("file");
            // Leaves the loop before `id` is used as an index, since it may be the filler 0; the
            // error is reported after the loop.
            if (!error.empty()) break;
            if (!haveCommon) r.fail("id", "comes before the common line");
            else if (id < 0 || id >= font.pageCount()) r.fail("id", "is out of range");
            else if (file.empty()) r.fail("file", "is missing");
            else {
                font.pages_[static_cast<std::size_t>(id)] = file;
                pageSeen[static_cast<std::size_t>(id)] = true;
            }
        } else if (line.tag == "char") {
            BitmapGlyph g;
            const int id = r.required("id");
            g.x = r.integer("x", 0);
            g.y = r.integer("y", 0);
            g.width = r.integer("width", 0);
            g.height = r.integer("height", 0);
            g.xoffset = r.integer("xoffset", 0, kPlacement);
            g.yoffset = r.integer("yoffset", 0, kPlacement);
            g.xadvance = r.integer("xadvance", 0, kPlacement);
            g.page = r.integer("page", 0);
            g.channel = r.integer("chnl", 15);
            if (error.empty() && (g.width < 0 || g.height < 0)) r.fail("width/height", "must not be negative");
            // A negative id drops the char without refusing the font, but its numbers had to parse
            // first.
            if (!error.empty() || id < 0) continue;
            g.id = static_cast<std::uint32_t>(id);
            // The line number travels with the glyph so that the checks at the end can still name
            // the line.
            glyphs.emplace_back(number, g);
        } else if (line.tag == "kerning") {
            const int first = r.required("first");
            const int second = r.required("second");
            const int amount = r.required("amount", kPlacement);
            // Pairs with a negative code are skipped; a repeated pair keeps the last amount.
            if (error.empty() && first >= 0 && second >= 0)
                font.kernings_[pairKey(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second))] = amount;
        }
    }
    if (!error.empty()) return refuse(error);
    if (!haveCommon) return refuse("no common line");
    // With pages=3 and page lines for 0 and 2 only, the font is refused because page 1 is missing.
    for (std::size_t p = 0; p < pageSeen.size(); ++p)
        if (!pageSeen[p]) return refuse("page " + std::to_string(p) + " is missing");
    // A glyph may touch the page's edge: with scaleW 256, x 250 and width 6 pass, while width 7 is
    // refused. When an id is repeated each entry is checked and the last one is kept.
    for (const auto& [line, g] : glyphs) {
        if (g.page < 0 || g.page >= font.pageCount())
            return refuse("line " + std::to_string(line) + ": char " + std::to_string(g.id) + " is on a missing page");
        // Compared in 64 bits so that huge coordinates cannot wrap around.
        if (g.x < 0 || g.y < 0 || static_cast<long long>(g.x) + g.width > font.scaleW_ ||
            static_cast<long long>(g.y) + g.height > font.scaleH_)
            return refuse("line " + std::to_string(line) + ": char " + std::to_string(g.id) + " reaches outside its page");
        font.glyphs_[g.id] = g;
    }
    // One log line for the whole font, however many numbers were clamped.
    if (clamped) {
        log("font: %s places glyphs beyond %d pixels; those numbers are clamped", path.c_str(), kMaxMetric);
    }
    return font;
}

std::optional<BitmapFont> BitmapFont::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("font: cannot read %s", path.c_str());
        return std::nullopt;
    }
    // Binary mode hands over the line ends untouched; parse strips a carriage return itself.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    return parse(text, path);
}

// An unknown page yields a static empty string, so the returned reference is valid for bad numbers
// too.
const std::string& BitmapFont::pageFile(int page) const {
    static const std::string none;
    if (page < 0 || page >= pageCount()) return none;
    return pages_[static_cast<std::size_t>(page)];
}

// Page names are relative to the font's own folder, not the working directory: fonts/a.fnt with
// page a_0.png gives fonts/a_0.png.
std::string BitmapFont::pagePath(int page) const {
    const std::string& file = pageFile(page);
    if (file.empty()) return {};
    const std::filesystem::path p(file);
    if (p.is_absolute()) return file;
    return (std::filesystem::path(path_).parent_path() / p).string();
}

// The pointer leads into this font's own table, so it must not be used after the font is gone;
// null means the font has no such glyph.
const BitmapGlyph* BitmapFont::glyph(std::uint32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// 0 stands both for a pair not listed and for one listed with no adjustment.
int BitmapFont::kerning(std::uint32_t first, std::uint32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace stage
