/*
 * Checks how a seat card turns an opponent's name, style and hand counts into text lines, and how
 * its labels show them. The first test calls the static linesOf alone and needs no scene. The
 * second puts one card in a scene and feeds it several sets of values through show, using linesOf
 * as the reference for what must be visible. An error in the wording therefore shows up in the
 * first test, while the second covers layout and the reuse of labels.
 */
#include "widgets/SeatCard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "stage/text/BitmapLabel.h"

namespace {

using poker::PokerFigures;
using poker::SeatCard;
using poker::SeatCardValues;

// All six counts have the same type, so swapping two arguments compiles without complaint; keep to
// the order hands, vpipHands, vpip, pfr, flops, showdowns.
PokerFigures figures(std::uint64_t hands, std::uint64_t vpipHands, std::uint64_t vpip, std::uint64_t pfr,
                     std::uint64_t flops, std::uint64_t showdowns) {
    PokerFigures f;
    f.hands = hands;
    f.vpipHands = vpipHands;
    f.vpip = vpip;
    f.pfr = pfr;
    f.flopsSeen = flops;
    f.showdowns = showdowns;
    return f;
}

TEST(SeatCardLines, FiguresShowFromTwentyHandsOn) {
    // At this size, multiplying a count by 100 before dividing would overflow 64 bits, yet the
    // share must still come out as 100%.
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* what;
        SeatCardValues values;
        std::vector<std::string> lines;
    };
    // VPIP and PFR are shares of vpipHands, and showdowns are a share of flops seen: 10 of 30
    // gives 33%, 1 of 30 gives 3%, and 2 of 3 rounds up to 67%. The last line names all hands, 40
    // in that case, not the 30 counted ones.
    const std::vector<Case> cases = {
        {"never met", {"Ann", "Rock", {}}, {"Ann", "Rock", "new"}},
        {"nineteen hands are new", {"Ann", "Rock", figures(19, 19, 19, 19, 19, 19)}, {"Ann", "Rock", "new"}},
        {"twenty hands show figures",
         {"Ann", "Rock", figures(20, 20, 5, 3, 8, 2)},
         {"Ann", "Rock", "VPIP 25%   PFR 15%", "Went to showdown 25%", "over 20 hands"}},
        // Walks are no VPIP hands: the shares are of the hands that count for them.
        {"shares of the counted hands, rounded",
         {"Bo", "Loose-passive", figures(40, 30, 10, 1, 3, 2)},
         {"Bo", "Loose-passive", "VPIP 33%   PFR 3%", "Went to showdown 67%", "over 40 hands"}},
        {"no flop seen: no share of showdowns",
         {"Cy", "Classic", figures(25, 25, 0, 0, 0, 0)},
         {"Cy", "Classic", "VPIP 0%   PFR 0%", "Went to showdown 0%", "over 25 hands"}},
        {"no style, no style line", {"Di", "", figures(3, 3, 1, 1, 1, 1)}, {"Di", "new"}},
        {"the largest counts",
         {"Ed", "Rock", figures(kMost, kMost, kMost, 0, kMost, kMost)},
         {"Ed", "Rock", "VPIP 100%   PFR 0%", "Went to showdown 100%", "over 18446744073709551615 hands"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SeatCard::linesOf(c.values), c.lines) << c.what;
}

class SeatCardTest : public GameAssetsTest {};

// The card's labels show its lines in order, top to bottom, inside the card; new values
// on the same card leave no line of the old ones showing.
TEST_F(SeatCardTest, LabelsShowTheLinesInsideTheCard) {
    SeatCard* card = SeatCard::create({"Ann", "Tight-aggressive", figures(60, 60, 12, 10, 20, 5)});
    ASSERT_NE(card, nullptr);
    scene->addChild(card);
    // The line count goes from five to two and back to five, so labels must first disappear and
    // then return with new text.
    const std::vector<SeatCardValues> shown = {
        {"A very long opponent name that is wider than any card", "Tight-aggressive",
         figures(60, 60, 12, 10, 20, 5)},
        {"Bo", "", figures(2, 2, 1, 0, 0, 0)},
        {"Cy", "Rock", figures(60, 60, 6, 3, 10, 3)},
    };
    for (const SeatCardValues& values : shown) {
        card->show(values);
        std::vector<std::string> visible;
        float above = card->getContentSize().height;
        for (stage::BitmapLabel* label : card->getLabels()) {
            if (!label->isVisible()) continue;
            visible.push_back(label->getString());
            const stage::Rect box = label->getBoundingBox();
            EXPECT_LT(box.maxY(), above + 0.5f) << label->getString();
            EXPECT_GE(box.minX(), 0.0f) << label->getString();
            EXPECT_LE(box.maxX(), card->getContentSize().width) << label->getString();
            // The next label's top must lie at least half a unit below this one's: after a top at
            // 95 the limit is 94 + 0.5.
            above = box.maxY() - 1.0f;
        }
        EXPECT_EQ(visible, SeatCard::linesOf(values)) << values.name;
        EXPECT_EQ(card->getLines(), SeatCard::linesOf(values));
    }
}

}  // namespace
