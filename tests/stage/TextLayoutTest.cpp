/*
 * Checks stage::layoutText with a tiny font whose metrics are small whole numbers, so each
 * expected value can be worked out by hand. Text goes in with an optional line width and
 * alignment; out come the extent of each line, the size of the whole box and one quad per drawn
 * glyph. The first table covers extents and sizes, the tests after it the placing of quads. All of
 * them share one font that is loaded on first use.
 */
#include "stage/text/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stage/text/BitmapFont.h"

namespace {

namespace fs = std::filesystem;

// The fixture font (tests/stage/fixtures/fonts/tiny.fnt): line height 10; advances
// A 6, V 6, W 7 (8 pixels wide), space 3, j 3 (xoffset -1), '.' 3 (xoffset 1, width 1),
// e-acute 5; kerning A-V -2 and V-. -1.
const stage::BitmapFont& tiny() {
    // The path starts from this source file, not from the working directory, so the tests can be
    // started from anywhere.
    static const stage::BitmapFont font =
        *stage::BitmapFont::load((fs::path(__FILE__).parent_path() / "fixtures" / "fonts" / "tiny.fnt").string());
    return font;
}

// A lineWidth of 0 means no wrapping. `extents` has one entry per line, and `size` is the larger
// of lineWidth and the widest extent, by 10 for each line.
struct MetricsCase {
    const char* why;
    std::string text;
    float lineWidth;
    std::vector<float> extents;
    stage::Size size;
};

TEST(TextLayout, MetricsOfLinesWrapsAndKerning) {
    // Some rows worked through: "AV" is 6 - 2 + 6 = 10. "W" advances 7 but its pixels reach 8, so
    // 8 counts. "AA AA AA" at 30 keeps 12 + 3 + 12 = 27 on the first line, since another 3 + 12
    // would make 42. "AV AV" is 10 + 3 + 10 = 23 and just fits, where without kerning it would be
    // 27. In "A\xFF\xC3V" the skipped bytes do not part A from V, so the kerning still applies.
    const MetricsCase cases[] = {
        {"one glyph", "A", 0, {6}, {6, 10}},
        {"kerning pulls V left", "AV", 0, {10}, {10, 10}},
        {"no kerning the other way", "VA", 0, {12}, {12, 10}},
        {"overhang beyond the advance counts", "W", 0, {8}, {8, 10}},
        {"overhang in the middle", "AW", 0, {14}, {14, 10}},
        {"negative xoffset", "j", 0, {3}, {3, 10}},
        {"kerning before a narrow last glyph", "V.", 0, {8}, {8, 10}},
        {"hard break", "A\nVV", 0, {6, 12}, {12, 20}},
        {"no kerning across a break", "A\nV", 0, {6, 6}, {6, 20}},
        {"carriage return ignored", "A\r\nV", 0, {6, 6}, {6, 20}},
        {"no text", "", 0, {}, {0, 0}},
        {"lone break makes two empty lines", "\n", 0, {0, 0}, {0, 20}},
        {"leading and trailing spaces count", "  A ", 0, {15}, {15, 10}},
        {"UTF-8 and a missing glyph", "\xC3\xA9\xF0\x9F\x98\x80" "A", 0, {11}, {11, 10}},
        {"bytes that are not UTF-8 are skipped", "A\xFF\xC3V", 0, {10}, {10, 10}},
        {"wrap at every space", "AA AA AA", 15, {12, 12, 12}, {15, 30}},
        {"wrap keeps what fits", "AA AA AA", 30, {27, 12}, {30, 20}},
        {"exact fit does not wrap", "AA AA", 27, {27}, {27, 10}},
        {"long word broken between characters", "AAAAA", 15, {12, 12, 6}, {15, 30}},
        {"trailing spaces that do not fit are dropped", "AA   ", 14, {12}, {14, 10}},
        {"a glyph wider than the width widens the box", "W", 5, {8}, {8, 10}},
        {"wrap and hard breaks together", "AA AA\nA", 15, {12, 12, 6}, {15, 30}},
        {"kerning decides the fit", "AV AV", 23, {23}, {23, 10}},
    };
    for (const MetricsCase& c : cases) {
        const stage::TextLayout layout = stage::layoutText(tiny(), c.text, {c.lineWidth, stage::TextAlign::Left});
        // Comparing the whole vectors checks the number of lines as well as their extents.
        EXPECT_EQ(layout.lineExtents, c.extents) << c.why;
        EXPECT_EQ(layout.size, c.size) << c.why << ": " << layout.size.width << " x " << layout.size.height;
    }
}

TEST(TextLayout, QuadsSitOnTheirLineBottomLeftOriginYUp) {
    const stage::TextLayout layout = stage::layoutText(tiny(), "AV\nj\xC3\xA9");
    // Five characters give four quads, as the line break draws nothing. The assertion stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(layout.quads.size(), 4u);
    // Line 0 has its top at 20; A and V have yoffset 1 and height 7.
    EXPECT_EQ(layout.quads[0].codepoint, U'A');
    EXPECT_EQ(layout.quads[0].source, stage::Rect(0, 0, 5, 7));
    // The bottom edge is line top - yoffset - height, here 20 - 1 - 7 = 12.
    EXPECT_EQ(layout.quads[0].dest, stage::Rect(0, 12, 5, 7));
    EXPECT_EQ(layout.quads[1].source, stage::Rect(5, 0, 5, 7));
    // V starts at 4: A's advance of 6 less 2 for kerning.
    EXPECT_EQ(layout.quads[1].dest, stage::Rect(4, 12, 5, 7));
    // Line 1 has its top at 10: j reaches left of 0 and down to 0; e-acute rises above
    // the line top (yoffset -1).
    EXPECT_EQ(layout.quads[2].dest, stage::Rect(-1, 0, 3, 9));
    EXPECT_EQ(layout.quads[3].codepoint, 233u);
    EXPECT_EQ(layout.quads[3].source, stage::Rect(0, 8, 4, 8));
    // The same sum with a negative yoffset: 10 + 1 - 8 = 3, and the top edge at 11 lies above the
    // line top at 10.
    EXPECT_EQ(layout.quads[3].dest, stage::Rect(3, 3, 4, 8));
    for (const stage::GlyphQuad& q : layout.quads) EXPECT_EQ(q.page, 0);
}

TEST(TextLayout, SpacesAdvanceWithoutAQuad) {
    const stage::TextLayout layout = stage::layoutText(tiny(), "A A");
    ASSERT_EQ(layout.quads.size(), 2u);
    // A's 6 and the space's 3 put the second A at 9.
    EXPECT_EQ(layout.quads[1].dest.origin.x, 9.0f);
}

struct AlignCase {
    stage::TextAlign align;
    float lineWidth;
    std::vector<float> firstQuadX;  // of each line
};

TEST(TextLayout, AlignmentShiftsEachLineInsideTheBox) {
    // "A\nVV": extents 6 and 12; the box is 12 wide, or the line width when given.
    const AlignCase cases[] = {
        {stage::TextAlign::Left, 0, {0, 0}},
        {stage::TextAlign::Center, 0, {3, 0}},
        {stage::TextAlign::Right, 0, {6, 0}},
        {stage::TextAlign::Center, 20, {7, 4}},
        {stage::TextAlign::Right, 20, {14, 8}},
    };
    // The shift is the free room for Right and half of it for Center. In a box of 20 the line of 6
    // moves by 14 or 7, and the line of 12 by 8 or 4.
    for (const AlignCase& c : cases) {
        const stage::TextLayout layout = stage::layoutText(tiny(), "A\nVV", {c.lineWidth, c.align});
        ASSERT_EQ(layout.quads.size(), 3u);
        EXPECT_EQ(layout.quads[0].dest.origin.x, c.firstQuadX[0]) << static_cast<int>(c.align) << " " << c.lineWidth;
        EXPECT_EQ(layout.quads[1].dest.origin.x, c.firstQuadX[1]) << static_cast<int>(c.align) << " " << c.lineWidth;
        // The second V keeps its distance of one advance, 6, so a line moves as a whole.
        EXPECT_EQ(layout.quads[2].dest.origin.x, c.firstQuadX[1] + 6) << static_cast<int>(c.align);
    }
}

TEST(TextLayout, WrappedLineStartsAfterTheDroppedSpace) {
    // Both lines measure 12 in a box of 15, which gives a shift of 1.5. Had the space been kept at
    // the start of the second line, its glyphs would sit elsewhere.
    const stage::TextLayout layout = stage::layoutText(tiny(), "AA AA", {15, stage::TextAlign::Center});
    ASSERT_EQ(layout.quads.size(), 4u);
    EXPECT_EQ(layout.quads[2].dest, stage::Rect(1.5f, 2, 5, 7));
    EXPECT_EQ(layout.quads[3].dest, stage::Rect(7.5f, 2, 5, 7));
}

}  // namespace
