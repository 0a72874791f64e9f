/*
 * Checks the one-line summaries of hands and the paged source that supplies them. The first test
 * sums up single records straight from the builder; the second sends hands through the history
 * into a table and reads them back newest first, with a row among them that can't be read.
 */
#include "table/HandSummaries.h"

#include <gtest/gtest.h>

#include "HandCases.h"
#include "table/HandRecordBuilder.h"

namespace {

using namespace historytest;

TEST(HandSummariesTest, EachHandIsSummedUpForTheList) {
    struct Case {
        HandScript (*make)();
        std::string cards, board, won;
        long long result;
    };
    // The winner named need not match the human's result. In twoSidePots the line names Alice,
    // while the human put in 5,000 and took 4,000 back, which leaves -1000.
    const std::vector<Case> cases = {
        {foldWinUncalled, "Qd Jd", "Kh 7d 2c 9s 4h", "Bob (folds)", -750},
        {twoSidePots, "Ah Kc", "Kh 7d 2c 9s 4h", "Alice, three of a kind, Kings", -1000},
        {splitOddChip, "2c 3d", "Ah Kh Qh Jh Th", "Bob, a Royal Flush (split)", 12},
        {humanLeft, "Tc 9c", "Js 8d 2h", "left", -300},
    };
    for (const Case& c : cases) {
        std::optional<HandRecord> r;
        HandRecordBuilder builder([&](const HandRecord& h) { r = h; });
        c.make().play(builder);
        ASSERT_TRUE(r.has_value());
        r->number = 42;
        const HandSummary s = summarizeHand(*r);
        EXPECT_EQ(s.number, 42);
        EXPECT_TRUE(s.played);
        EXPECT_EQ(s.cards, c.cards);
        EXPECT_EQ(s.board, c.board);
        EXPECT_EQ(s.won, c.won);
        EXPECT_EQ(s.result, c.result);
    }
}

TEST(HandSummariesTest, TheSourceReadsTheHistoryPageByPage) {
    stage::Store store;
    HandsTable table(store);
    HandHistory history(table);
    HandRecordBuilder builder(history.sink());
    for (int i = 0; i < 5; ++i) foldWinUncalled().play(builder);
    // Appended last, so this row is the newest and falls on the first page.
    table.append(HandRecord::kVersion, true, "damaged");
    const HandSummarySource source = handSummarySource(history);
    // A page of three covers the damaged row and hands 5 and 4: the unreadable row uses up a
    // place, leaving two hands. nextBefore is then 4, and the second page holds 3, 2 and 1.
    const HandSummaryPage first = source(0, false, 3);
    ASSERT_EQ(first.hands.size(), 2u);
    EXPECT_EQ(first.unreadable, 1);
    EXPECT_EQ(first.hands[0].number, 5);
    EXPECT_EQ(first.nextBefore, 4);
    const HandSummaryPage second = source(first.nextBefore, true, 3);
    ASSERT_EQ(second.hands.size(), 3u);
    EXPECT_EQ(second.hands[2].number, 1);
}

}  // namespace
