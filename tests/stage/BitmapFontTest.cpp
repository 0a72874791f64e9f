/*
 * Holds the bitmap font reader, the text layout fed by it and the font cache to their rules on
 * good, odd and broken input. Fonts come either from the tiny fixture on disk or from text written
 * in the test, which becomes the same kind of BitmapFont through parse(). The fixture class swaps
 * in a log sink that collects lines, so a test can also check that a good font is silent and that
 * a clamped or refused one is reported once. The cache tests load the fixture file and compare the
 * pointers they get back.
 */
#include "stage/text/BitmapFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/text/BitmapFontCache.h"
#include "stage/text/TextLayout.h"
#include "stage/render/Image.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFonts = fs::path(__FILE__).parent_path() / "fixtures" / "fonts";
const std::string kTiny = (kFonts / "tiny.fnt").string();

class BitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = stage::setLogSink(
            [this](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    }
    // The sink refers to this object, so the earlier one has to be back before the object goes.
    void TearDown() override { stage::setLogSink(std::move(previous_)); }
    std::vector<std::string> lines;

private:
    stage::LogSink previous_;
};

TEST_F(BitmapFontTest, ParsesTheFixtureFont) {
    auto font = stage::BitmapFont::load(kTiny);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "Tiny Test");
    EXPECT_EQ(font->size(), 10);
    EXPECT_EQ(font->lineHeight(), 10);
    EXPECT_EQ(font->base(), 8);
    EXPECT_EQ(font->scaleW(), 32);
    EXPECT_EQ(font->scaleH(), 16);
    ASSERT_EQ(font->pageCount(), 1);
    EXPECT_EQ(font->pageFile(0), "tiny_0.png");
    EXPECT_EQ(font->pagePath(0), (kFonts / "tiny_0.png").string());
    EXPECT_EQ(font->pagePath(1), "");
    EXPECT_EQ(font->glyphCount(), 9u) << "the id -1 entry is skipped";

    const stage::BitmapGlyph* j = font->glyph('j');
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->x, 12);
    EXPECT_EQ(j->y, 0);
    EXPECT_EQ(j->width, 3);
    EXPECT_EQ(j->height, 9);
    EXPECT_EQ(j->xoffset, -1);
    EXPECT_EQ(j->yoffset, 1);
    EXPECT_EQ(j->xadvance, 3);
    EXPECT_EQ(j->page, 0);
    EXPECT_EQ(j->channel, 15);
    ASSERT_NE(font->glyph(233), nullptr);
    EXPECT_EQ(font->glyph(233)->yoffset, -1);
    EXPECT_EQ(font->glyph('Z'), nullptr);

    // A pair is ordered: A before V pulls together by 2, while V before A gives 0.
    EXPECT_EQ(font->kerning('A', 'V'), -2);
    EXPECT_EQ(font->kerning('V', 'A'), 0);
    EXPECT_EQ(font->kerning('V', '.'), -1);
    EXPECT_TRUE(lines.empty());
}

TEST_F(BitmapFontTest, PageImageMatchesTheDeclaredPageSize) {
    auto font = stage::BitmapFont::load(kTiny);
    ASSERT_TRUE(font);
    auto page = stage::Image::load(font->pagePath(0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width(), font->scaleW());
    EXPECT_EQ(page->height(), font->scaleH());
}

// The text starts with the three bytes of the UTF-8 byte order mark, which would otherwise become
// part of the first tag. Unknown tags and keys are passed over without a log line, quoted values
// keep their spaces, and the second char line shows that page and chnl may be left out.
TEST_F(BitmapFontTest, ToleratesWindowsLineEndsByteOrderMarkAndExtraSpacing) {
    const std::string text =
        "\xEF\xBB\xBFinfo face=\"With Spaces\"  size=12\r\n"
        "common   lineHeight=14 base=11 scaleW=64 scaleH=64 pages=1\r\n"
        "unknownTag whatever=1 bare\r\n"
        "page id=0 file=\"sub dir/page.png\"\r\n"
        "char id=65 x=1 y=2 width=3 height=4 xoffset=5 yoffset=6 xadvance=7 page=0 chnl=15 extra=9\r\n"
        "char id=65 x=8 y=8 width=3 height=4 xoffset=0 yoffset=0 xadvance=9\r\n";
    // No such file is needed: parse() uses the path to find the folder that page files are joined
    // to, and names the font by it in the log.
    auto font = stage::BitmapFont::parse(text, "/fonts/x.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face(), "With Spaces");
    EXPECT_EQ(font->lineHeight(), 14);
    EXPECT_EQ(font->pagePath(0), "/fonts/sub dir/page.png");
    ASSERT_NE(font->glyph('A'), nullptr);
    EXPECT_EQ(font->glyph('A')->xadvance, 9) << "a repeated char replaces the earlier one";
    EXPECT_TRUE(lines.empty());
}

struct BadFont {
    const char* why;
    std::string text;
};

// A refusal gives no font at all and one log line, so the parser has to stop at the first fault.
// Examples: x 30 plus width 5 is 35, beyond the page width of 32; 4294967296 is 2^32, which would
// turn into an acceptable 0 if cut to 32 bits before the check.
TEST_F(BitmapFontTest, RefusesBrokenFontsWithOneLogLine) {
    const std::string common = "common lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    // The binary form is built with a length of 8 because its text holds zero bytes, at which a
    // plain C string would end.
    const BadFont cases[] = {
        {"empty", ""},
        {"binary form", std::string("BMF\x03\x01\x00\x00\x00", 8)},
        {"XML form", "<?xml version=\"1.0\"?>\n<font></font>\n"},
        {"no common line", "info face=\"x\"\n" + page},
        {"zero line height", "common lineHeight=0 scaleW=32 scaleH=16 pages=1\n" + page},
        {"missing page size", "common lineHeight=10 scaleH=16 pages=1\n" + page},
        {"page not listed", "common lineHeight=10 scaleW=32 scaleH=16 pages=2\n" + page},
        {"page id out of range", common + "page id=1 file=\"p.png\"\n"},
        {"page before common", page + common},
        {"page without a file", common + "page id=0\n"},
        {"char on a missing page", common + page + "char id=65 x=0 y=0 width=1 height=1 page=1\n"},
        {"char outside its page", common + page + "char id=65 x=30 y=0 width=5 height=1\n"},
        {"char with a negative size", common + page + "char id=65 x=0 y=0 width=-1 height=1\n"},
        {"number that does not parse", common + page + "char id=65 x=abc y=0 width=1 height=1\n"},
        {"number with trailing junk", common + page + "char id=65 x=1px y=0 width=1 height=1\n"},
        {"kerning without amount", common + page + "kerning first=65 second=66\n"},
        {"line height above the bound", "common lineHeight=8193 scaleW=32 scaleH=16 pages=1\n" + page},
        {"page larger than a picture can be", "common lineHeight=10 scaleW=100000 scaleH=16 pages=1\n" + page},
        {"number beyond an int", common + page + "char id=65 x=4294967296 y=0 width=1 height=1\n"},
        {"number beyond 64 bits", common + page + "char id=65 x=0 y=0 width=99999999999999999999 height=1\n"},
        {"placement beyond 64 bits", common + page + "char id=65 x=0 y=0 width=1 height=1 xoffset=-99999999999999999999\n"},
    };
    for (const BadFont& c : cases) {
        lines.clear();
        EXPECT_FALSE(stage::BitmapFont::parse(c.text, "bad.fnt")) << c.why;
        EXPECT_EQ(lines.size(), 1u) << c.why;
    }
}

struct ClampCase {
    const char* line;  // one line added to a font with glyphs 'A' and 'B'
    int xoffset, yoffset, xadvance, kerning;  // of 'A', and of the pair "AB"
};

// Offsets near the int limits used to overflow the sums of the text layout (undefined
// behaviour, which the sanitised build stops at); they are clamped, and the layout of the
// clamped font stays exact.
TEST_F(BitmapFontTest, AbsurdPlacementsAreClampedAndLaidOutWithoutOverflow) {
    constexpr int kMax = stage::BitmapFont::kMaxMetric;
    // The huge base is clamped in all four cases, on top of what the added line brings, yet one
    // log line is expected: clamping is reported once per font, not per value.
    const std::string head =
        "common lineHeight=10 base=2147483647 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"p.png\"\n"
        "char id=66 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5\n";
    const ClampCase cases[] = {
        {"char id=65 x=0 y=0 width=4 height=4 xoffset=2147483647 yoffset=0 xadvance=5\n", kMax, 0, 5, 0},
        {"char id=65 x=0 y=0 width=4 height=4 xoffset=-2147483648 yoffset=2147483647 xadvance=5\n", -kMax, kMax, 5, 0},
        {"char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=-9000 xadvance=9223372036854775807\n", 0, -kMax, kMax,
         0},
        {"char id=65 x=0 y=0 width=4 height=4 xadvance=5\nkerning first=65 second=66 amount=-2147483648\n", 0, 0, 5,
         -kMax},
    };
    for (const ClampCase& c : cases) {
        lines.clear();
        auto font = stage::BitmapFont::parse(head + c.line, "absurd.fnt");
        ASSERT_TRUE(font) << c.line;
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_NE(lines[0].find("absurd.fnt"), std::string::npos) << lines[0];
        EXPECT_EQ(font->base(), kMax);
        const stage::BitmapGlyph* a = font->glyph('A');
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->xoffset, c.xoffset) << c.line;
        EXPECT_EQ(a->yoffset, c.yoffset) << c.line;
        EXPECT_EQ(a->xadvance, c.xadvance) << c.line;
        EXPECT_EQ(font->kerning('A', 'B'), c.kerning) << c.line;

        const stage::TextLayout layout = stage::layoutText(*font, "AB");
        ASSERT_EQ(layout.quads.size(), 2u) << c.line;
        // B starts where A's advance and the kerning leave the pen. In the last case that is 5 -
        // kMax, far to the left of A.
        const float bStart = static_cast<float>(c.xadvance + c.kerning);
        EXPECT_EQ(layout.quads[0].dest.origin.x, static_cast<float>(c.xoffset)) << c.line;
        // y grows upwards in the layout while yoffset counts down from the top of the line: with
        // line height 10, yoffset 0 and glyph height 4 the quad's origin is at 6.
        EXPECT_EQ(layout.quads[0].dest.origin.y, 10.0f - static_cast<float>(c.yoffset) - 4.0f) << c.line;
        EXPECT_EQ(layout.quads[1].dest.origin.x, bStart) << c.line;
        // The extent is the furthest right that a glyph edge or the pen gets, and at least 0. In
        // the second case A ends far left of 0 and the pen stops at 5 + 5, so it is 10; in the
        // last one B lies far left and A's right edge gives 4.
        const float extent = std::max({0.0f, static_cast<float>(c.xoffset + 4), bStart + 4.0f, bStart + 5.0f});
        ASSERT_EQ(layout.lineExtents.size(), 1u);
        EXPECT_EQ(layout.lineExtents[0], extent) << c.line;
    }
}

TEST_F(BitmapFontTest, MissingFileGivesNothingAndOneLogLine) {
    EXPECT_FALSE(stage::BitmapFont::load((kFonts / "absent.fnt").string()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("absent.fnt"), std::string::npos);
}

TEST_F(BitmapFontTest, CacheSharesOneFontPerPathAndForgetsFailures) {
    stage::BitmapFontCache cache;
    auto first = cache.font(kTiny);
    auto second = cache.font(kTiny);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.size(), 1u);

    EXPECT_EQ(cache.font((kFonts / "absent.fnt").string()), nullptr);
    EXPECT_EQ(cache.size(), 1u);

    cache.remove(kTiny);
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(first->lineHeight(), 10) << "a removed font lives on with its users";
    // first is still held, so its memory cannot be reused and a different pointer proves that a
    // new font was made.
    auto reloaded = cache.font(kTiny);
    EXPECT_NE(reloaded, first);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

// Labels ask by asset path; a preload that asks by the same asset path must fill the entry
// they read, wherever the program was started from.
TEST_F(BitmapFontTest, CacheResolvesAssetPathsAgainstTheAssetRoot) {
    // The fixtures' folder is the asset root for this test only, even if an assertion ends it.
    struct AssetRoot {
        // Initialised before the constructor body runs, so it holds the root in force before the
        // change.
        std::string previous = stage::FileUtils::getAssetRoot();
        explicit AssetRoot(const std::string& root) { stage::FileUtils::setAssetRoot(root); }
        ~AssetRoot() { stage::FileUtils::setAssetRoot(previous); }
    } root(kFonts.parent_path().string());
    stage::BitmapFontCache cache;
    auto byAssetPath = cache.font("fonts/tiny.fnt");
    ASSERT_NE(byAssetPath, nullptr) << "the asset path is read below the asset root, not the working folder";
    // The full path and the asset path must lead to one entry; if the cache used the text as
    // given, the same font would be loaded twice.
    EXPECT_EQ(cache.font(kTiny), byAssetPath);
    EXPECT_EQ(cache.size(), 1u);
    cache.remove("fonts/tiny.fnt");
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
