// The pot panel: captions and heights for one to many pots, taps that open and close the
// list, paying out, and amounts near 2^64 - 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "widgets/PotGui.h"

namespace {

using poker::PotGui;

constexpr std::uint64_t MAX_CHIPS = std::numeric_limits<std::uint64_t>::max();
// The closed or empty panel has this height, and updatePots makes the panel no narrower than this
// width.
constexpr float NATURAL_WIDTH = 200, NATURAL_HEIGHT = 70;  // game/pot.png

class PotTest : public GameAssetsTest {
protected:
    // The panel where the table puts it.
    PotGui* addPanel() {
        // The anchor is the middle of the bottom edge, so a panel that changes size grows upwards
        // and evenly to both sides.
        PotGui* panel = PotGui::create();
        if (!panel) return nullptr;
        panel->setAnchorPoint(stage::Vec2(0.5f, 0));
        panel->setPosition(512, 5);
        scene->addChild(panel);
        return panel;
    }
    // Keeps the panel's own label order: the total first, then the main pot and the side pots.
    // Hidden lines are included, so a closed panel still gives all its texts.
    static std::vector<std::string> texts(const PotGui* panel) {
        std::vector<std::string> out;
        for (const stage::BitmapLabel* l : panel->getLabels()) out.push_back(l->getString());
        return out;
    }
    static std::vector<bool> shown(const PotGui* panel) {
        std::vector<bool> out;
        for (const stage::BitmapLabel* l : panel->getLabels()) out.push_back(l->isVisible());
        return out;
    }
    // A tap in the lowest strip of the panel, which every size covers.
    void tapPanel(const PotGui* panel) {
        // Height 20 lies inside even the closed panel, which is 70 high. The point is worked out
        // from the current size at each tap, since the width changes with the captions.
        backend.tap(panel->convertToWorldSpace(stage::Vec2(panel->getContentSize().width / 2, 20)));
        frame();
    }
};

// One set of pots and the panel expected from it. The vectors lines and shown run in parallel, one
// entry per label, with the total at index 0.
struct PotsCase {
    const char* name;
    std::vector<std::uint64_t> amounts;
    std::vector<std::string> lines;  // bottom one first
    std::vector<bool> shown;
    // An open panel is 75 high plus 30 for each row of pot lines: three pots in two columns fill
    // two rows, which gives 135. A closed one keeps the picture's 70.
    float height;
    bool expanded;
    // Holds for a closed panel as well, which keeps the column count it will use once opened.
    int columns;  // of the pot lines above the total, when open
};

class PotsTest : public PotTest, public ::testing::WithParamInterface<PotsCase> {};

TEST_P(PotsTest, ListsCaptionsAndSizesThePanel) {
    const PotsCase& c = GetParam();
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    panel->updatePots(c.amounts);
    frame();

    EXPECT_EQ(texts(panel), c.lines);
    EXPECT_EQ(shown(panel), c.shown);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, c.height);
    EXPECT_EQ(panel->isExpanded(), c.expanded);

    // Hidden lines count as well, so a closed panel is already as wide as its widest caption
    // needs.
    float widest = 0;
    for (const stage::BitmapLabel* l : panel->getLabels()) widest = std::max(widest, l->getContentSize().width);
    EXPECT_FLOAT_EQ(panel->getMaxLabelWidth(), widest);
    EXPECT_EQ(panel->getColumns(), c.columns);
    // Open, the columns stand 20 apart within margins of 25; closed, the panel is one column.
    const int columns = c.expanded ? c.columns : 1;
    // With two columns and a widest caption of 100 this is 200 + 20 + 50 = 270. With one column it
    // is 150, and the panel then stays at the picture's 200.
    const float listWidth = static_cast<float>(columns) * widest + static_cast<float>(columns - 1) * 20 + 50;
    EXPECT_FLOAT_EQ(panel->getContentSize().width, std::max(listWidth, NATURAL_WIDTH));
    for (std::size_t i = 0; i < panel->getLabels().size(); ++i) {
        const stage::BitmapLabel* l = panel->getLabels()[i];
        EXPECT_EQ(l->getFontFile(), "fonts/at18b.fnt");
        EXPECT_EQ(l->getAnchorPoint(), stage::Vec2(0.5f, 0));
        EXPECT_EQ(l->getParent(), panel);
        if (i == 0) {
            EXPECT_EQ(l->getPosition(), stage::Vec2(listWidth / 2, 25)) << "the total in the middle";
        } else if (c.expanded) {
            const std::size_t k = i - 1, perRow = static_cast<std::size_t>(c.columns);
            // Pot lines fill row by row from the bottom, above the total. With two columns the
            // third pot has k = 2, so it stands in column 0 of the second row, at height 25 + 30 *
            // 2 = 85.
            const stage::Vec2 at(25 + static_cast<float>(k % perRow) * (widest + 20) + widest / 2, 25 + 30.0f * static_cast<float>(1 + k / perRow));
            EXPECT_EQ(l->getPosition(), at) << "line " << i;
        }
    }
}

// Up to three pots start open, while four and six start closed. Zero pots are dropped before
// naming, so 1000, 0, 500, 0 gives a main pot and side pot 1, and 800, 0 counts as a single pot.
// The plus sign appears only when there is more than one pot to list. Amounts shorten with one
// decimal: 12345 becomes 12.3K, while 2100 stays in full. Two pots of the largest amount total
// that same amount, since the sum stops at the top of the range.
INSTANTIATE_TEST_SUITE_P(
    Pots, PotsTest,
    ::testing::Values(
        PotsCase{"One", {1500}, {"Total pot 1500"}, {true}, 75, true, 1},
        PotsCase{"Two", {12345, 2500000}, {"+ Total pot 2.5M", "Main pot 12.3K", "1 Side pot 2.5M"}, {true, true, true}, 135, true, 1},
        PotsCase{"Three", {300, 200, 100}, {"+ Total pot 600", "Main pot 300", "1 Side pot 200", "2 Side pot 100"},
                 {true, true, true, true}, 135, true, 2},
        PotsCase{"Four",
                 {400, 300, 200, 100},
                 {"+ Total pot 1000", "Main pot 400", "1 Side pot 300", "2 Side pot 200", "3 Side pot 100"},
                 {true, false, false, false, false},
                 NATURAL_HEIGHT,
                 false,
                 2},
        PotsCase{"Six",
                 {600, 500, 400, 300, 200, 100},
                 {"+ Total pot 2100", "Main pot 600", "1 Side pot 500", "2 Side pot 400", "3 Side pot 300", "4 Side pot 200",
                  "5 Side pot 100"},
                 {true, false, false, false, false, false, false},
                 NATURAL_HEIGHT,
                 false,
                 2},
        PotsCase{"EmptyPotsNotCounted", {1000, 0, 500, 0}, {"+ Total pot 1500", "Main pot 1000", "1 Side pot 500"},
                 {true, true, true}, 135, true, 1},
        PotsCase{"OneWithEmptyOpenPot", {800, 0}, {"Total pot 800"}, {true}, 75, true, 1},
        PotsCase{"NoPots", {}, {"Total pot 0"}, {true}, 75, true, 1},
        PotsCase{"LongAmountsSaturate",
                 {MAX_CHIPS, MAX_CHIPS},
                 {"+ Total pot 18446744073.7B", "Main pot 18446744073.7B", "1 Side pot 18446744073.7B"},
                 {true, true, true},
                 135,
                 true,
                 1}),
    [](const ::testing::TestParamInfo<PotsCase>& info) { return std::string(info.param.name); });

TEST_F(PotTest, SumsWithoutWrappingRound) {
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    panel->updatePots({MAX_CHIPS, MAX_CHIPS, 5});
    EXPECT_EQ(panel->getTotal(), MAX_CHIPS);
    // This sum reaches the maximum exactly without passing it, the edge next to the overflowing
    // case above.
    panel->updatePots({MAX_CHIPS - 10, 10});
    EXPECT_EQ(panel->getTotal(), MAX_CHIPS);
    panel->removeCash(1);
    // The caption is too coarse to show a difference of 1, so the exact total is checked as a
    // number.
    EXPECT_EQ(panel->getTotal(), MAX_CHIPS - 1);
    EXPECT_EQ(texts(panel), std::vector<std::string>{"Total pot 18446744073.7B"});
    // The margins of 25 on both sides must remain even around the longest amount.
    EXPECT_GE(panel->getContentSize().width, panel->getLabels()[0]->getContentSize().width + 50);
}

// A lone pot has no list to fold away. It starts open at height 75 and a tap must not shrink it to
// the closed 70.
TEST_F(PotTest, SinglePotIgnoresTaps) {
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    panel->updatePots({1500});
    frame();
    tapPanel(panel);
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 75);
    EXPECT_EQ(shown(panel), std::vector<bool>{true});
}

TEST_F(PotTest, TapsOpenTheListOverTheTableAndCloseIt) {
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    // Things on the table added after the panel lie over it until it opens.
    for (int i = 0; i < 3; ++i) scene->addChild(stage::Node::create());
    panel->updatePots({400, 300, 200, 100});
    frame();
    ASSERT_FALSE(panel->isExpanded());

    tapPanel(panel);
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 135) << "two rows of two pots over the total";
    EXPECT_EQ(shown(panel), std::vector<bool>(5, true));
    // The panel and the three nodes make four children, and the order expected equals that count.
    EXPECT_EQ(panel->getZOrder(), 4);
    // The child list itself must be reordered, not just the stored order number changed.
    EXPECT_EQ(scene->getChildren().back(), panel) << "the open list lies over the table";

    tapPanel(panel);
    EXPECT_FALSE(panel->isExpanded());
    EXPECT_FLOAT_EQ(panel->getContentSize().height, NATURAL_HEIGHT);
    // Closing hides the pot lines but keeps their labels, ready for the next tap.
    EXPECT_EQ(shown(panel), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(panel->getZOrder(), 0);

    // Two pots start open; a tap closes them to the total line.
    panel->updatePots({1000, 500});
    // The panel was closed by the last tap, and updatePots has opened it again for two pots. This
    // tap therefore closes it.
    tapPanel(panel);
    EXPECT_FALSE(panel->isExpanded());
    EXPECT_EQ(shown(panel), (std::vector<bool>{true, false, false}));
    tapPanel(panel);
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 135);
}

TEST_F(PotTest, RemovingCashShowsTheShrinkingTotalDownToZero) {
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    panel->updatePots({1000, 500});
    ASSERT_TRUE(panel->isExpanded());

    // 1500 - 500 leaves 1000. Once cash is taken the split into pots no longer holds, so the three
    // lines give way to a single total without the plus sign.
    panel->removeCash(500);
    EXPECT_EQ(texts(panel), std::vector<std::string>{"Total pot 1000"});
    EXPECT_EQ(shown(panel), std::vector<bool>{true});
    EXPECT_TRUE(panel->isExpanded()) << "keeps its open flag";
    const float width = panel->getLabels()[0]->getContentSize().width;
    EXPECT_FLOAT_EQ(panel->getMaxLabelWidth(), width);
    // Height goes back to the picture's 70 although the open flag stays set, unlike the 75 that
    // updatePots gives a single pot. The width is the caption plus two margins of 25.
    EXPECT_EQ(panel->getContentSize(), stage::Size(width + 50, NATURAL_HEIGHT));
    EXPECT_EQ(panel->getLabels()[0]->getPosition(), stage::Vec2((width + 50) / 2, 25));

    panel->removeCash(1000);
    EXPECT_EQ(texts(panel), std::vector<std::string>{"Total pot 0"});
    EXPECT_EQ(panel->getTotal(), 0u);
    // Paying more than is left leaves 0, not a wrapped-round amount.
    panel->removeCash(1);
    EXPECT_EQ(panel->getTotal(), 0u);
    EXPECT_EQ(texts(panel), std::vector<std::string>{"Total pot 0"});
    // Repeated payouts must replace the old labels, not pile new ones on top or leave hidden ones
    // behind.
    EXPECT_EQ(panel->getChildrenCount(), 2u) << "the background and one line";
}

TEST_F(PotTest, ResetEmptiesThePanel) {
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    panel->updatePots({400, 300, 200, 100});
    // Four pots start closed, so this tap opens the list and raises its order, giving reset both
    // to undo.
    tapPanel(panel);
    ASSERT_NE(panel->getZOrder(), 0);
    panel->reset();
    EXPECT_TRUE(panel->getLabels().empty());
    EXPECT_EQ(panel->getMaxLabelWidth(), 0.0f);
    EXPECT_EQ(panel->getContentSize(), stage::Size(NATURAL_WIDTH, NATURAL_HEIGHT));
    EXPECT_EQ(panel->getZOrder(), 0);
    // Only the background is left; the labels are removed, not hidden.
    EXPECT_EQ(panel->getChildrenCount(), 1u);
    // An empty panel neither opens nor closes.
    panel->expand();
    // With no lines to lay out, both calls and the tap below must leave the size alone.
    panel->collapse();
    EXPECT_EQ(panel->getContentSize(), stage::Size(NATURAL_WIDTH, NATURAL_HEIGHT));
    tapPanel(panel);
    EXPECT_EQ(panel->getContentSize(), stage::Size(NATURAL_WIDTH, NATURAL_HEIGHT));
}

TEST_F(PotTest, BuildsOnThePotPictureWithoutZoom) {
    PotGui* panel = addPanel();
    ASSERT_NE(panel, nullptr);
    const stage::NineSlice* background = panel->getBackgroundForState(stage::ControlState::Normal);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getCapInsets(), stage::Rect(30, 30, 135, 15));
    // Before the first updatePots the panel has the picture's size and no labels, the same state
    // that reset returns to.
    EXPECT_EQ(panel->getContentSize(), stage::Size(NATURAL_WIDTH, NATURAL_HEIGHT));
    EXPECT_FALSE(panel->isZoomOnTouchDown());
    EXPECT_TRUE(panel->getLabels().empty());
}

}  // namespace
