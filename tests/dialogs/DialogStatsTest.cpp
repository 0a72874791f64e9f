/*
 * Checks the statistics dialog against records put into the store beforehand, along with a few
 * rules it shares with the reset and help dialogs. The records must be stored before the dialog is
 * created, since its labels and cards are read straight after creation, in several tests without
 * showing it. The first page is checked row by row for text, position and fit inside the box, and
 * the second for figures worked out from stored counters. Tests that tap buttons show the dialog
 * first and let it settle, then look at the page, the listener and the click count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "StoredDialogFixture.h"
#include "dialogs/DialogHelp.h"
#include "dialogs/DialogResetStats.h"
#include "dialogs/DialogStats.h"
#include "profile/PokerStatsStore.h"
#include "stage/ui/ControlButton.h"
#include "dialogs/StatsLayout.h"
#include "profile/Settings.h"

namespace {

namespace layout = poker::stats_layout;
using poker::DialogStats;

// The keys behind the first page's records, removed before each case so that nothing from the
// previous one shows through.
constexpr const char* kStatsKeys[] = {"stats_hands_played",      "stats_hands_won", "stats_largest_pot_str",
                                      "stats_highest_chips_str", "stats_hand_val",  "stats_hand_json"};

// One state of the store and what the first page must show for it. The hands text reads won /
// played, and cards lists the expected cards from left to right, empty when no best hand can be
// read.
struct StatsCase {
    const char* name;
    std::function<void(stage::Store&)> store;
    const char* hands;
    const char* largestPot;
    const char* highestChips;
    std::vector<int> cards;
};

// Twelve hands played and five won give the text 5 / 12. The unused parameter lets the function
// stand in the case table beside the lambdas that write to the store directly.
void records(stage::Store&) {
    for (int i = 0; i < 12; ++i) Settings::statsIncreaseHandPlayed();
    for (int i = 0; i < 5; ++i) Settings::statsIncreaseHandsWon();
    Settings::statsUpdateLargestPotWon(2'500'000);
    Settings::statsUpdateHighestChipsLevel(1'234'567);
    Settings::statsUpdateBestHand(6u << 24, {51, 12, 25, 44, 31});
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. Broken JSON and JSON that is not a list must both give an empty hand rather than a
// failed dialog.
const std::vector<StatsCase>& statsCases() {
    static const std::vector<StatsCase> cases = {
        {"nothing stored", [](stage::Store&) {}, "0 / 0", "0", "0", {}},
        {"records and a best hand", records, "5 / 12", "2,500,000", "1,234,567", {51, 12, 25, 44, 31}},
        {"the largest values each record can hold",
         [](stage::Store& s) {
             // Set directly, as counting up to INT_MAX one hand at a time is not practical. The
             // two amounts below differ by one, so rows with swapped values would be noticed.
             s.setInteger("stats_hands_won", INT_MAX);
             s.setInteger("stats_hands_played", INT_MAX);
             Settings::statsUpdateLargestPotWon(18'446'744'073'709'551'615ull);
             Settings::statsUpdateHighestChipsLevel(18'446'744'073'709'551'614ull);
         },
         "2147483647 / 2147483647", "18,446,744,073,709,551,615", "18,446,744,073,709,551,614", {}},
        {"counts past what a count holds read as none",
         [](stage::Store& s) {
             // One count is too large for an int and the other is negative; both must read as 0
             // instead of being cut down or shown as they are.
             s.setInteger("stats_hands_won", 1ll << 40);
             s.setInteger("stats_hands_played", -3);
         },
         "0 / 0", "0", "0", {}},
        {"a best hand of broken JSON", [](stage::Store& s) { s.setText("stats_hand_json", "[51,50,"); }, "0 / 0", "0",
         "0", {}},
        {"a best hand that is not a list of cards",
         [](stage::Store& s) { s.setText("stats_hand_json", "{\"cards\":[1,2]}\n"); }, "0 / 0", "0", "0", {}},
        {"a full house of two sets keeps six cards",
         [](stage::Store&) { Settings::statsUpdateBestHand(6u << 24, {2, 15, 28, 5, 18, 31}); }, "0 / 0", "0", "0",
         {2, 15, 28, 5, 18, 31}},
    };
    return cases;
}

TEST_F(StoredDialogTest, StatisticsShowEachRecordInItsRow) {
    for (const StatsCase& c : statsCases()) {
        SCOPED_TRACE(c.name);
        for (const char* key : kStatsKeys) store().remove(key);
        c.store(store());
        stage::Ref<DialogStats> dialog = DialogStats::create(parent.get());
        ASSERT_TRUE(dialog);
        const float boxWidth = dialog->getBackground()->getContentSize().width;

        // The best hand row has a value label too, but its text is empty because cards take its
        // place.
        const struct {
            layout::Row row;
            const char* value;
        } rows[] = {{layout::HANDS_ROW, c.hands},
                    {layout::LARGEST_POT_ROW, c.largestPot},
                    {layout::HIGHEST_CHIPS_ROW, c.highestChips},
                    {layout::BEST_HAND_ROW, ""}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row.caption);
            std::vector<stage::BitmapLabel*> labels = labelsAt(*dialog, r.row.y);
            // Two labels are required before indexing: the caption comes first and the value
            // second.
            ASSERT_EQ(labels.size(), 2u);
            stage::BitmapLabel* caption = labels[0];
            stage::BitmapLabel* value = labels[1];
            EXPECT_EQ(caption->getString(), r.row.caption);
            EXPECT_EQ(caption->getPosition().x, layout::CAPTION_X);
            // The caption is anchored at its right edge and the value at its left, so the texts
            // grow away from each other and a long one cannot run into its neighbour.
            EXPECT_EQ(caption->getAnchorPoint(), stage::Vec2(1.0f, 0.5f));
            EXPECT_FLOAT_EQ(caption->getScale(), layout::TEXT_SCALE);
            EXPECT_EQ(value->getString(), r.value);
            EXPECT_EQ(value->getPosition().x, layout::VALUE_X);
            EXPECT_EQ(value->getAnchorPoint(), stage::Vec2(0.0f, 0.5f));
            // A long value may be shrunk to stay within the right margin, so the scale has an
            // upper limit here; ShortValuesKeepTheirScale demands the exact scale for short ones.
            EXPECT_LE(value->getScale(), layout::TEXT_SCALE);
            EXPECT_LE(rightEdge(value), boxWidth - layout::RIGHT_MARGIN + 0.01f) << "the value ends inside the box";
            for (auto* label : {caption, value}) EXPECT_EQ(label->getFontFile(), poker::dialog_layout::TEXT_FONT);
        }

        std::vector<poker::Card*> cards = childrenOf<poker::Card>(dialog->getBackground());
        ASSERT_EQ(cards.size(), c.cards.size());
        // Follows the expected position along the row: each card moves it on by its width as drawn
        // plus the gap. Using the card's actual scale keeps the sum right when six cards are
        // shrunk to fit.
        float x = layout::VALUE_X;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cards[i]->getCard(), c.cards[i]);
            EXPECT_FALSE(cards[i]->isFaceDown());
            EXPECT_EQ(cards[i]->getAnchorPoint(), layout::CARD_ANCHOR);
            EXPECT_LE(cards[i]->getScale(), layout::CARD_SCALE);
            EXPECT_FLOAT_EQ(cards[i]->getPosition().x, x);
            EXPECT_EQ(cards[i]->getPosition().y, layout::BEST_HAND_ROW.y);
            EXPECT_LE(rightEdge(cards[i]), boxWidth - layout::RIGHT_MARGIN + 0.01f);
            x += layout::CARD_GAP + cards[i]->getContentSize().width * cards[i]->getScaleX();
        }
        // Up to five cards must keep the full scale; just the six-card hand is allowed to be
        // smaller.
        if (c.cards.size() <= 5) {
            for (poker::Card* card : cards) EXPECT_FLOAT_EQ(card->getScale(), layout::CARD_SCALE);
        }
    }
}

TEST_F(StoredDialogTest, ShortValuesKeepTheirScale) {
    records(store());
    stage::Ref<DialogStats> dialog = DialogStats::create(parent.get());
    for (const layout::Row& row : {layout::HANDS_ROW, layout::LARGEST_POT_ROW, layout::HIGHEST_CHIPS_ROW}) {
        for (stage::BitmapLabel* label : labelsAt(*dialog, row.y)) EXPECT_FLOAT_EQ(label->getScale(), layout::TEXT_SCALE);
    }
}

TEST_F(StoredDialogTest, BestHandCardsUseTheChosenDesigns) {
    // The two ids differ, so a dialog that mixed up face and back would fail.
    Settings::setCardFaceGroupId(2);
    Settings::setCardBackGroupId(5);
    records(store());
    stage::Ref<DialogStats> dialog = DialogStats::create(parent.get());
    std::vector<poker::Card*> cards = childrenOf<poker::Card>(dialog->getBackground());
    ASSERT_EQ(cards.size(), 5u);
    for (poker::Card* card : cards) {
        EXPECT_EQ(card->getFaceGroup(), 2);
        EXPECT_EQ(card->getBackGroup(), 5);
    }
}

TEST_F(StoredDialogTest, TheStatisticsCrossClosesWithZeroAndChangesNothing) {
    records(store());
    RecordingListener listener(parent.get());
    stage::Ref<DialogStats> dialog = DialogStats::create(parent.get());
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    ASSERT_TRUE(dialog->getCrossButton()->isVisible());
    // The button's position is relative to the background, so it is converted to world space
    // before the tap.
    backend.tap(dialog->getBackground()->convertToWorldSpace(dialog->getCrossButton()->getPosition()));
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_EQ(clicks(), 1);
    // The records are read again after closing to show that looking at them leaves them as they
    // were.
    EXPECT_EQ(Settings::statsHandsPlayed(), 12);
    EXPECT_EQ(Settings::statsBestHand(), (std::vector<int>{51, 12, 25, 44, 31}));
}

// Size, cross and the alone rule of the three dialogs, and whether each appears over a
// game dialog already on the same layer.
TEST_F(StoredDialogTest, EachDialogHasItsSizeCrossAndAloneRule) {
    // The create functions return different dialog types; std::function converts them to the base
    // pointer, so one loop can handle the three.
    struct Case {
        const char* name;
        std::function<poker::BaseDialog*(stage::Layer*)> create;
        poker::DialogSize size;
        bool cross;
        bool alone;
    } cases[] = {
        {"statistics", [](stage::Layer* p) { return DialogStats::create(p); }, poker::DIALOG_BIG, true, false},
        {"reset", [](stage::Layer* p) { return poker::DialogResetStats::create(p); }, poker::DIALOG_SMALL, false, true},
        {"help", [](stage::Layer* p) { return poker::DialogHelp::create(p); }, poker::DIALOG_BIG2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Ref<poker::BaseDialog> dialog = c.create(parent.get());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->getDialogSize(), c.size);
        EXPECT_EQ(dialog->getCrossButton()->isVisible(), c.cross);
        EXPECT_EQ(dialog->isShowOnlyIfAlone(), c.alone);
        EXPECT_EQ(dialog->getListener(), nullptr);

        stage::Ref<poker::BaseDialog> first = poker::BaseDialog::create(parent.get(), poker::DIALOG_BIG);
        first->show();
        frames(kSettle);
        dialog->show();
        frames(kSettle);
        // A dialog with the alone rule must stay off the layer while the first is up; the others
        // must join it.
        EXPECT_EQ(dialog->getParent() == parent.get(), !c.alone) << "shown over another dialog";
        first->dismiss(0);
        // The dialog that was refused is not on the layer, so there is nothing to dismiss. The
        // last check also shows that it does not turn up once the first has gone.
        if (!c.alone) dialog->dismiss(0);
        frames(kSettle);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

// The second page: the poker figures counted since a date, reached with Next and left with
// Prev, each page's labels shown only on it.
TEST_F(StoredDialogTest, StatisticsSecondPageShowsThePokerFigures) {
    // Total hands and vpipHands differ on purpose of the sums: 250 / 1000 gives 25.0% and 125 /
    // 1000 gives 12.5%, whereas dividing by 2000 would halve both. Three-bets are 4 / 80 = 5.0%,
    // aggression is 30 / 12 = 2.50, and the showdown figures are 100 / 400 and 55 / 100. The rate
    // is 2000 hands in 7200 seconds, or 1000 an hour. The result is -50 blinds over 2000 hands,
    // which is -2.5 per hundred.
    poker::StoredPokerStats stats;
    stats.figures.hands = 2000;
    stats.figures.vpipHands = 1000;
    stats.figures.vpip = 250;
    stats.figures.pfr = 125;
    stats.figures.threeBetChances = 80;
    stats.figures.threeBets = 4;
    stats.figures.aggressiveActs = 30;
    stats.figures.calls = 12;
    stats.figures.flopsSeen = 400;
    stats.figures.showdowns = 100;
    stats.figures.showdownsWon = 55;
    stats.secondsPlayed = 7200;
    stats.since = 1'798'761'600;
    stats.netMilliBlinds = -50'000;
    poker::PokerStatsStore::save(stats);
    RecordingListener listener(parent.get());
    stage::Ref<DialogStats> dialog = DialogStats::create(parent.get());
    ASSERT_TRUE(dialog);
    dialog->setListener(&listener);
    dialog->show();
    frames(kSettle);
    EXPECT_EQ(dialog->getPageIndex(), 0);
    EXPECT_EQ(dialog->getPageLabel()->getString(), "1 of 2");
    EXPECT_FALSE(dialog->getPrevButton()->isEnabled());

    const struct {
        layout::Figure figure;
        const char* value;
    } figures[] = {
        {layout::VPIP, "25.0%"},          {layout::PFR, "12.5%"},           {layout::THREE_BET, "5.0%"},
        {layout::AGGRESSION, "2.50"},     {layout::WENT_TO_SHOWDOWN, "25.0%"}, {layout::WON_AT_SHOWDOWN, "55.0%"},
        {layout::HANDS_PER_HOUR, "1000"}, {layout::RESULT, "-2.5"},
    };
    std::vector<std::string> shownOnPage2;
    // The second page's nodes exist from the start and are merely hidden, so their texts can be
    // collected before the page is turned. The cast passes over nodes that are not labels.
    for (stage::Node* node : dialog->getPageNodes(1)) {
        EXPECT_FALSE(node->isVisible());
        if (auto* label = dynamic_cast<stage::BitmapLabel*>(node)) shownOnPage2.push_back(label->getString());
    }
    backend.tap(dialog->getBackground()->convertToWorldSpace(dialog->getNextButton()->getPosition()));
    frames(2);
    EXPECT_EQ(dialog->getPageIndex(), 1);
    EXPECT_EQ(dialog->getPageLabel()->getString(), "2 of 2");
    EXPECT_FALSE(dialog->getNextButton()->isEnabled());
    // One page hidden and the other visible also means that the two lists may not share a node.
    for (stage::Node* node : dialog->getPageNodes(0)) EXPECT_FALSE(node->isVisible());
    for (stage::Node* node : dialog->getPageNodes(1)) EXPECT_TRUE(node->isVisible());
    ASSERT_FALSE(shownOnPage2.empty());
    // Searching backwards from position 0 can match just at the start, so this tests the prefix.
    // The date that follows it is not compared.
    EXPECT_EQ(shownOnPage2.front().rfind("Since ", 0), 0u) << shownOnPage2.front();
    EXPECT_NE(shownOnPage2.front().find(": 2,000 hands"), std::string::npos) << shownOnPage2.front();
    for (const auto& f : figures) {
        SCOPED_TRACE(layout::FIGURE_CAPTIONS[f.figure]);
        // Relies on the page's node order, in which the label after a caption is its value. The
        // checks below keep the search from reading past the end.
        const auto caption = std::find(shownOnPage2.begin(), shownOnPage2.end(), layout::FIGURE_CAPTIONS[f.figure]);
        ASSERT_NE(caption, shownOnPage2.end());
        ASSERT_NE(caption + 1, shownOnPage2.end());
        EXPECT_EQ(*(caption + 1), f.value);
    }
    backend.tap(dialog->getBackground()->convertToWorldSpace(dialog->getPrevButton()->getPosition()));
    frames(2);
    EXPECT_EQ(dialog->getPageIndex(), 0);
    for (stage::Node* node : dialog->getPageNodes(0)) EXPECT_TRUE(node->isVisible());
    // One click for Next and one for Prev.
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(listener.told.empty()) << "turning pages does not close the dialog";
}

TEST_F(StoredDialogTest, StatisticsSecondPageBeforeAnyHand) {
    stage::Ref<DialogStats> dialog = DialogStats::create(parent.get());
    ASSERT_TRUE(dialog);
    std::vector<std::string> texts;
    // Nothing has been saved and the dialog is not shown; the texts come from creation alone.
    for (stage::Node* node : dialog->getPageNodes(1)) {
        if (auto* label = dynamic_cast<stage::BitmapLabel*>(node)) texts.push_back(label->getString());
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), layout::NOTHING_YET);
    // The five percentages have a count of zero to divide by and must still read 0.0%. Aggression,
    // hands per hour and the result are not percentages, so they stay out of the count.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.0%"), 5);
}

}  // namespace
