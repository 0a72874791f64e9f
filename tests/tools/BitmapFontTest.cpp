// The bitmap fonts: each parses, its page is the size it claims, every printable ASCII
// character is there, inside the page and actually drawn.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "AssetTree.h"
#include "FntFile.h"

namespace {

// A file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Proves that a minimal font parses before trying damaged ones, so the rejections below are not
// simply a parser that refuses everything.
TEST(FntFileTest, RejectsIncompleteFonts) {
    const std::string good =
        "info face=\"Demo Face\" size=10\n"
        "common lineHeight=12 base=9 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"demo.png\"\n"
        "chars count=1\n"
        "char id=65 x=0 y=0 width=5 height=7 xoffset=0 yoffset=2 xadvance=6 page=0 chnl=15\n";
    FntFile f;
    std::string error;
    ASSERT_TRUE(FntFile::parse(good, f, error)) << error;
    EXPECT_EQ(f.glyphs.at(65).xadvance, 6);
    EXPECT_EQ(f.pageFiles.at(0), "demo.png");

    // The first text loses its info line by being cut after the first newline. Appending works
    // because the good text ends in a newline, so an added line stands on its own; a second char
    // line then contradicts "chars count=1", and one kerning line contradicts "count=2".
    const std::string broken[] = {
        good.substr(good.find('\n') + 1),                                            // no info
        "info face=\"x\" size=1\npage id=0 file=\"a.png\"\nchars count=0\n",        // no common
        good + "char id=66 x=0 y=0 width=5 height=7 xoffset=0 yoffset=2 xadvance=6 page=0\n",  // count off
        good + "kernings count=2\nkerning first=65 second=65 amount=-1\n",          // kernings off
        good + "char id=65 x=0 y=0 width=5 height=7 xoffset=0 yoffset=2 xadvance=x page=0\n",  // not a number
    };
    // Only the return value is tested; f and error are reused and their contents are not read
    // again.
    for (const std::string& text : broken) EXPECT_FALSE(FntFile::parse(text, f, error)) << text;
}

// Whole manifest entries, compared exactly: a font that is renamed must be renamed here too, or
// its accented letters are no longer checked.
const std::set<std::string> kNameFonts = {"fonts/at40b.fnt", "fonts/arial16yellow.fnt", "fonts/arial40by_sh.fnt"};

class BitmapFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};

TEST_F(BitmapFontTest, EveryFontParsesAndMatchesItsPage) {
    const std::vector<std::string> manifest = AssetTree::readManifest(AssetTree::root());
    const std::set<std::string> listed(manifest.begin(), manifest.end());
    int fonts = 0;
    for (const std::string& entry : manifest) {
        // The length test comes first because size() is unsigned, and subtracting 4 from a shorter
        // entry would wrap around.
        if (entry.size() < 4 || entry.compare(entry.size() - 4, 4, ".fnt") != 0) continue;
        ++fonts;
        // Adds the font's path to failures in this pass, since many messages below name only a
        // character.
        SCOPED_TRACE(entry);
        FntFile font;
        std::string error;
        ASSERT_TRUE(FntFile::parse(readText(AssetTree::root() / entry), font, error)) << error;
        EXPECT_GT(font.lineHeight, 0);
        EXPECT_GT(font.base, 0);
        EXPECT_LE(font.base, font.lineHeight);

        // Page names are relative to the font's folder: "fonts/at40b.fnt" gives "fonts/". Without
        // a slash, rfind returns npos, adding 1 wraps to 0, and the folder is empty.
        const std::string dir = entry.substr(0, entry.rfind('/') + 1);
        std::map<int, SDL_Surface*> pages;
        for (const auto& [id, file] : font.pageFiles) {
            EXPECT_TRUE(listed.count(dir + file)) << file << " is not in the manifest";
            SDL_Surface* loaded = IMG_Load((AssetTree::root() / (dir + file)).string().c_str());
            ASSERT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
            // One fixed pixel format lets the ink test read bytes directly, whatever format the
            // PNG loaded as. The conversion makes a new surface, so the loaded one can be freed.
            SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(loaded);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->w, font.scaleW);
            EXPECT_EQ(page->h, font.scaleH);
            pages[id] = page;
        }

        // Every character the game's texts use, and every other character a font lists, has
        // a glyph with ink on its page.
        const auto checkGlyph = [&](int c) {
            const auto it = font.glyphs.find(c);
            // A failed ASSERT here leaves only the lambda, so the loops below go on to the next
            // character.
            ASSERT_NE(it, font.glyphs.end()) << "character " << c << " missing";
            const FntFile::Glyph& g = it->second;
            EXPECT_GT(g.xadvance, 0) << "character " << c;
            // A space needs an advance but no ink, so it skips the page checks.
            if (c == ' ') return;
            // Looked up with count first, because indexing the map with an unknown page would
            // insert a null surface.
            ASSERT_TRUE(pages.count(g.page)) << "character " << c;
            SDL_Surface* page = pages[g.page];
            // Must hold before the pixel loop, which indexes memory without checks. On a page 64
            // wide, x=60 with width=5 ends at 65 and is rejected.
            ASSERT_TRUE(g.width > 0 && g.height > 0 && g.x >= 0 && g.y >= 0 && g.x + g.width <= page->w &&
                        g.y + g.height <= page->h)
                << "character " << c << " lies outside its page";
            // The glyph's rectangle holds drawn pixels, so the layout points at real ink.
            int inked = 0;
            for (int y = g.y; y < g.y + g.height; ++y) {
                // Rows are pitch bytes apart, which can be more than width * 4 because of padding.
                const auto* row = static_cast<const Uint8*>(page->pixels) + y * page->pitch;
                // The fourth byte of each pixel is its alpha on a little-endian machine; only
                // pixels more than about half opaque count, so a faint haze is not ink.
                for (int x = g.x; x < g.x + g.width; ++x) inked += row[x * 4 + 3] > 128;
            }
            EXPECT_GT(inked, 0) << "character " << c << " has no ink";
        };
        for (int c = 32; c <= 126; ++c) checkGlyph(c);
        for (const auto& [c, g] : font.glyphs)
            if (c > 126 && c != 0xA0) checkGlyph(c);  // the no-break space draws nothing
        // The fonts that show players' names carry the accented Latin letters.
        if (kNameFonts.count(entry))
            for (int c : {0xE9, 0xC9, 0xFC, 0xF1, 0xE7, 0xDF, 0xF8, 0x141, 0x151, 0x161, 0x17E}) checkGlyph(c);
        // Both characters of a pair need glyphs, and a zero amount would move nothing.
        for (const FntFile::Kerning& k : font.kernings) {
            EXPECT_TRUE(font.glyphs.count(k.first) && font.glyphs.count(k.second)) << k.first << "," << k.second;
            EXPECT_NE(k.amount, 0);
        }
        // The pages are freed only now because checkGlyph reads them through its reference
        // capture.
        for (auto& [id, page] : pages) SDL_FreeSurface(page);
    }
    // An exact count also catches a manifest without fonts, for which the loop would check
    // nothing; adding or removing a font means changing it.
    EXPECT_EQ(fonts, 18);
}

}  // namespace
