/*
 * Records scripted hands through HandHistory into a HandsTable and reads them back as pages. The
 * tests cover numbering across a reopened store, walking from page to page, the filter for hands
 * the human played, rows that cannot be read, and the file's growth. Stored numbers rise in the
 * order hands are appended, and most expectations rest on that order.
 */
#include "table/HandHistory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "HandCases.h"
#include "LogCapture.h"
#include "stage/headless/ScopedDataDir.h"
#include "table/HandRecordJson.h"

namespace {

using namespace historytest;

// A new builder for each hand, so nothing carries over between scripts. The sink stores the record
// when the builder delivers it.
void play(HandHistory& history, const HandScript& script) {
    HandRecordBuilder recorder(history.sink());
    script.play(recorder);
}

TEST(HandHistoryTest, HandsSurviveReopeningNewestFirstWithIncreasingNumbers) {
    stage::ScopedDataDir dir{"history-test"};
    const std::string path = dir.path() + "/game.db";
    {
        // Lives in an inner block so that the store is closed before the same file is opened again
        // below.
        stage::Store store(path);
        HandsTable table(store);
        HandHistory history(table);
        for (const NamedHand& c : namedHands()) play(history, c.make());
    }
    stage::Store store(path);
    HandsTable table(store);
    HandHistory history(table);
    play(history, foldWinUncalled());  // a later run goes on numbering
    EXPECT_EQ(history.count(), 5);
    const HandHistory::Page page = history.page(0, false, 10);
    ASSERT_EQ(page.hands.size(), 5u);
    EXPECT_EQ(page.unreadable, 0);
    EXPECT_EQ(page.nextBefore, 0);
    // Newest first, as the page is. These numbers come from the scripts and may repeat, as 1 does
    // here, while the stored number runs on from 1 to 5 across both runs.
    const std::vector<long long> sessionHands = {1, 12, 3, 1, 7};
    for (std::size_t i = 0; i < page.hands.size(); ++i) {
        EXPECT_EQ(page.hands[i].number, static_cast<long long>(5 - i));
        EXPECT_EQ(page.hands[i].sessionHand, sessionHands[i]);
        EXPECT_EQ(page.hands[i].chipFlowProblem(), "");
    }
    EXPECT_FALSE(page.hands[1].finished);
}

TEST(HandHistoryTest, PagesFollowOneAnotherAndTheNewestComeOldestFirst) {
    stage::Store store;
    HandsTable table(store);
    HandHistory history(table);
    for (int i = 0; i < 7; ++i) play(history, splitOddChip());
    struct Case {
        long long before;
        std::size_t limit;
        std::vector<long long> numbers;
        long long next;
    };
    // Before is exclusive and 0 starts at the newest hand. Passing each next on as the following
    // before walks 7 6 5, then 4 3 2, then 1, where the short page answers 0. A page that is
    // exactly full still gives its last number: seven hands with a limit of 7 return 1, although
    // nothing older is left.
    const std::vector<Case> cases = {{0, 3, {7, 6, 5}, 5}, {5, 3, {4, 3, 2}, 2}, {2, 3, {1}, 0}, {0, 7, {7, 6, 5, 4, 3, 2, 1}, 1}};
    for (const Case& c : cases) {
        const HandHistory::Page p = history.page(c.before, false, c.limit);
        std::vector<long long> numbers;
        for (const HandRecord& h : p.hands) numbers.push_back(h.number);
        EXPECT_EQ(numbers, c.numbers) << c.before;
        EXPECT_EQ(p.nextBefore, c.next) << c.before;
    }
    std::vector<long long> last;
    for (const HandRecord& h : history.newest(3).hands) last.push_back(h.number);
    EXPECT_EQ(last, (std::vector<long long>{5, 6, 7}));
    // Zero asks for all the hands, not for none.
    EXPECT_EQ(history.newest(0).hands.size(), 7u);
}

TEST(HandHistoryTest, HandsWithoutTheHumanAreLeftOutOfHandsIPlayed) {
    stage::Store store;
    HandsTable table(store);
    HandHistory history(table);
    play(history, foldWinUncalled());
    // No seat carries the human flag, which is what the filter goes by. Seats 2 and 3 post 50 and
    // 100, so the two folds leave seat 3 the pot of 150.
    HandScript watched(2, {{1, "Alice", 1000}, {2, "Bob", 1000}, {3, "Carol", 1000}}, 1, 2, 3);
    watched.fold(1).fold(2).pot(0, 150, {2, 3}, {{3, 150}}).end();
    play(history, watched);
    EXPECT_EQ(history.page(0, false, 10).hands.size(), 2u);
    const HandHistory::Page mine = history.page(0, true, 10);
    ASSERT_EQ(mine.hands.size(), 1u);
    EXPECT_EQ(mine.hands[0].number, 1);
}

TEST(HandHistoryTest, AHandThatCannotBeReadIsSkippedWithOneLineAndCounted) {
    stage::Store store;
    HandsTable table(store);
    HandHistory history(table);
    play(history, foldWinUncalled());
    table.append(HandRecord::kVersion, true, "{\"damaged");
    play(history, splitOddChip());
    // Well-formed JSON from the real writer, but marked one version above the current one. Like
    // the damaged row, it uses up a number, so the readable hands are 1 and 3.
    table.append(HandRecord::kVersion + 1, true, writeHandRecordJson(HandRecord{}));
    // Starts after the rows are stored, so the two lines counted below come from reading the page.
    enginetest::LogCapture log;
    const HandHistory::Page p = history.page(0, false, 10);
    EXPECT_EQ(p.unreadable, 2);
    ASSERT_EQ(p.hands.size(), 2u);
    EXPECT_EQ(p.hands[0].number, 3);
    EXPECT_EQ(p.hands[1].number, 1);
    EXPECT_EQ(log.countStartingWith("hand history: hand 2 cannot be read"), 1);
    EXPECT_EQ(log.countStartingWith("hand history: hand 4 cannot be read"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

// The store grows by a bounded amount per hand: 500 four-seat hands with side pots.
TEST(HandHistoryTest, TheFileGrowsByABoundedAmountPerHand) {
    stage::ScopedDataDir dir{"history-test"};
    const std::string path = dir.path() + "/size.db";
    std::uintmax_t before = 0;
    {
        stage::Store store(path);
        HandsTable table(store);
        // Flushed before measuring, so the cost of the empty table is in the starting size and is
        // not charged to the hands.
        store.flush();
        before = std::filesystem::file_size(path);
        HandHistory history(table);
        for (int i = 0; i < 500; ++i) play(history, twoSidePots());
        store.flush();
    }
    // Measured after the store has closed. The limit of 2048 bytes allows the 500 hands just under
    // 1,024,000 bytes of growth.
    const std::uintmax_t perHand = (std::filesystem::file_size(path) - before) / 500;
    EXPECT_LT(perHand, 2048u) << perHand << " bytes per hand";
    RecordProperty("bytes_per_hand", static_cast<int>(perHand));
}

}  // namespace
