// The human's lifetime poker figures: counted hand by hand from the table's records into
// the store, kept across keepers (a new table), reset with the statistics, and a damaged
// record read as a fresh one with one log line.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "HandScript.h"
#include "LogCapture.h"
#include "profile/GameStore.h"
#include "profile/PokerStatsStore.h"
#include "profile/Settings.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Store.h"
#include "table/HumanStatsKeeper.h"

namespace poker {
namespace {

using tabletest::HandScript;
using tabletest::kBlind;

class HumanStatsKeeperTest : public ::testing::Test {
protected:
    stage::ScopedDataDir dataDir{GameStore::kAppName};
    std::int64_t clock = 1'700'000'000;
    HumanStatsKeeper keeper{[this] { return clock; }};
};

// The human (seat 0, the small blind) raises and wins at once; 40 seconds pass.
void humanRaisesAndWins(TableObserver& o, std::int64_t& clock) {
    HandScript h(o, 3);
    h.act(2, FOLD).act(0, RAISE, 300);
    clock += 40;
    h.act(1, FOLD);
    h.win(0, false);
}
// The human limps from the small blind, calls a flop bet and loses the showdown.
void humanCallsDown(TableObserver& o, std::int64_t& clock) {
    HandScript h(o, 3);
    h.act(2, FOLD).act(0, CALL, kBlind).act(1, CHECK);
    h.street(FLOP).act(0, CHECK).act(1, BET, 200).act(0, CALL, 200);
    h.street(TURN).act(0, CHECK).act(1, CHECK);
    h.street(RIVER).act(0, CHECK).act(1, CHECK);
    h.show(0).show(1);
    clock += 80;
    h.win(1, true);
}

TEST_F(HumanStatsKeeperTest, HandsAddUpInTheStore) {
    humanRaisesAndWins(keeper, clock);
    humanCallsDown(keeper, clock);
    const StoredPokerStats stored = PokerStatsStore::load();
    EXPECT_EQ(stored.figures.hands, 2u);
    EXPECT_EQ(stored.figures.vpipHands, 2u);
    EXPECT_EQ(stored.figures.vpip, 2u);
    EXPECT_EQ(stored.figures.pfr, 1u);
    EXPECT_EQ(stored.figures.calls, 1u);
    EXPECT_EQ(stored.figures.flopsSeen, 1u);
    EXPECT_EQ(stored.figures.showdowns, 1u);
    EXPECT_EQ(stored.figures.showdownsWon, 0u);
    EXPECT_EQ(stored.figures.netChips, 100 - 300);  // the big blind won, then 300 lost
    EXPECT_EQ(stored.secondsPlayed, 120u);
    EXPECT_EQ(stored.since, 1'700'000'040);  // the end of the first hand counted
    EXPECT_DOUBLE_EQ(stored.handsPerHour(), 60.0);
    EXPECT_EQ(stored.netMilliBlinds, -2000);
    EXPECT_DOUBLE_EQ(stored.bigBlindsPer100(), -100.0);
}

TEST_F(HumanStatsKeeperTest, ANewTableAddsToTheSameRecord) {
    humanRaisesAndWins(keeper, clock);
    HumanStatsKeeper another([this] { return clock; });
    humanRaisesAndWins(another, clock);
    EXPECT_EQ(PokerStatsStore::load().figures.hands, 2u);
    EXPECT_EQ(PokerStatsStore::load().figures.pfr, 2u);
}

TEST_F(HumanStatsKeeperTest, AHandLeftStandingCountsTenMinutesAtMost) {
    HandScript h(keeper, 3);
    h.act(2, FOLD).act(0, FOLD);
    clock += 5000;
    h.win(1, false);
    EXPECT_EQ(PokerStatsStore::load().secondsPlayed, 600u);
}

TEST_F(HumanStatsKeeperTest, HandsCutOffAddNothing) {
    HandScript h(keeper, 3);
    h.act(2, RAISE, 300);
    h.cutOff();
    EXPECT_EQ(PokerStatsStore::load(), StoredPokerStats{});
}

TEST_F(HumanStatsKeeperTest, TheStatisticsResetClearsTheFigures) {
    humanRaisesAndWins(keeper, clock);
    ASSERT_EQ(PokerStatsStore::load().figures.hands, 1u);
    Settings::resetStats();
    EXPECT_EQ(PokerStatsStore::load(), StoredPokerStats{});
}

TEST_F(HumanStatsKeeperTest, RecordRoundTripsSixtyFourBitCounts) {
    StoredPokerStats stats;
    stats.figures.hands = std::numeric_limits<std::uint64_t>::max();
    stats.figures.vpip = 5'000'000'000ULL;
    stats.figures.netChips = std::numeric_limits<std::int64_t>::min();
    stats.secondsPlayed = 1ULL << 40;
    stats.since = 1'700'000'000;
    stats.netMilliBlinds = -123'456'789'012LL;
    PokerStatsStore::save(stats);
    EXPECT_EQ(PokerStatsStore::load(), stats);
}

TEST_F(HumanStatsKeeperTest, DamagedRecordsReadAsFreshWithOneLogLine) {
    PokerStatsStore::save(StoredPokerStats{});
    const std::string good = stage::Store::shared().getText("stats_poker_json");
    const std::vector<std::string> damaged = {
        "not json",
        "[1,2]",
        "{}",
        "{\"hands\":7}",
        good.substr(0, good.size() / 2),
    };
    for (const std::string& text : damaged) {
        stage::Store::shared().setText("stats_poker_json", text);
        enginetest::LogCapture log;
        EXPECT_EQ(PokerStatsStore::load(), StoredPokerStats{}) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
    // One member of the wrong kind spoils the record too.
    std::string wrongKind = good;
    wrongKind.replace(wrongKind.find("\"hands\":\"0\""), 11, "\"hands\":0");
    stage::Store::shared().setText("stats_poker_json", wrongKind);
    enginetest::LogCapture log;
    EXPECT_EQ(PokerStatsStore::load(), StoredPokerStats{});
    EXPECT_EQ(log.lines().size(), 1u);
    // A damaged record is written over by the next hand.
    humanRaisesAndWins(keeper, clock);
    EXPECT_EQ(PokerStatsStore::load().figures.hands, 1u);
}

}  // namespace
}  // namespace poker
