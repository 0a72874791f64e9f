// What the human has seen of each opponent: counted per roster id from the hands the human
// was dealt in, added up in the store across keepers, reset with the statistics, 64-bit
// counts kept and saturating, and a damaged record read as nothing counted with one log line.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "HandScript.h"
#include "LogCapture.h"
#include "profile/GameStore.h"
#include "profile/OpponentStatsStore.h"
#include "profile/Settings.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Store.h"
#include "table/OpponentStatsKeeper.h"

namespace poker {
namespace {

using tabletest::HandScript;
using tabletest::kBlind;

constexpr const char* kKey = "stats_opponents_json";

// The counts the store keeps, as one row of a table.
struct Kept {
    std::uint64_t hands, vpipHands, vpip, pfr, flops, showdowns;
};
Kept keptOf(const PokerFigures& f) {
    return {f.hands, f.vpipHands, f.vpip, f.pfr, f.flopsSeen, f.showdowns};
}
bool operator==(const Kept& a, const Kept& b) {
    return a.hands == b.hands && a.vpipHands == b.vpipHands && a.vpip == b.vpip && a.pfr == b.pfr &&
           a.flops == b.flops && a.showdowns == b.showdowns;
}
std::ostream& operator<<(std::ostream& os, const Kept& k) {
    return os << "{hands " << k.hands << ", vpipHands " << k.vpipHands << ", vpip " << k.vpip << ", pfr " << k.pfr
              << ", flops " << k.flops << ", showdowns " << k.showdowns << "}";
}

// Seat 2 (id 12) raises, seat 0 folds, seat 1 (id 11, the big blind) calls; both check it
// down to a showdown that seat 2 wins.
void raiseCallShowdown(TableObserver& o, bool humanSeated) {
    HandScript h(o, 3, humanSeated);
    h.act(2, RAISE, 300).act(0, FOLD).act(1, CALL, 300);
    for (GameState street : {FLOP, TURN, RIVER}) h.street(street).act(1, CHECK).act(2, CHECK);
    h.show(1).show(2);
    h.win(2, true);
}
// Everybody folds to the big blind (id 11): a walk.
void walk(TableObserver& o) {
    HandScript h(o, 3);
    h.act(2, FOLD).act(0, FOLD);
    h.win(1, false);
}
// Seat 2 (id 12) limps, the human calls, the big blind checks; on the flop seat 2 bets and
// everybody else folds.
void limpedPotTakenOnTheFlop(TableObserver& o) {
    HandScript h(o, 3);
    h.act(2, CALL, kBlind).act(0, CALL, kBlind).act(1, CHECK);
    h.street(FLOP).act(0, CHECK).act(1, CHECK).act(2, BET, 200).act(0, FOLD).act(1, FOLD);
    h.win(2, false);
}

class OpponentStatsKeeperTest : public ::testing::Test {
protected:
    stage::ScopedDataDir dataDir{GameStore::kAppName};
    OpponentStatsKeeper keeper;
};

TEST_F(OpponentStatsKeeperTest, HandsCountPerOpponent) {
    struct Case {
        const char* name;
        std::vector<std::function<void(TableObserver&)>> hands;
        Kept id11, id12;
    };
    const auto shown = [](TableObserver& o) { raiseCallShowdown(o, true); };
    const std::vector<Case> cases = {
        {"raise, call and showdown", {shown}, {1, 1, 1, 0, 1, 1}, {1, 1, 1, 1, 1, 1}},
        {"a walk is no VPIP hand for the big blind", {walk}, {1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}},
        {"a flop seen without a showdown", {limpedPotTakenOnTheFlop}, {1, 1, 0, 0, 1, 0}, {1, 1, 1, 0, 1, 0}},
        {"three hands add up", {shown, walk, limpedPotTakenOnTheFlop}, {3, 2, 1, 0, 2, 1}, {3, 3, 2, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        OpponentStatsStore::reset();
        OpponentStatsKeeper fresh;
        for (const auto& hand : c.hands) hand(fresh);
        const std::map<int, PokerFigures> stored = OpponentStatsStore::load();
        EXPECT_EQ(stored.size(), 2u) << c.name;
        EXPECT_EQ(keptOf(OpponentStatsStore::of(11)), c.id11) << c.name;
        EXPECT_EQ(keptOf(OpponentStatsStore::of(12)), c.id12) << c.name;
        EXPECT_EQ(stored.count(-1), 0u) << c.name << ": the human is no opponent";
    }
}

TEST_F(OpponentStatsKeeperTest, HandsWithoutTheHumanOrCutOffAddNothing) {
    raiseCallShowdown(keeper, false);
    HandScript cut(keeper, 3);
    cut.act(2, RAISE, 300);
    cut.cutOff();
    EXPECT_TRUE(OpponentStatsStore::load().empty());
    EXPECT_EQ(stage::Store::shared().getText(kKey), "");
    // A counted hand after them counts just itself.
    raiseCallShowdown(keeper, true);
    EXPECT_EQ(keptOf(OpponentStatsStore::of(12)), (Kept{1, 1, 1, 1, 1, 1}));
}

TEST_F(OpponentStatsKeeperTest, ANewTableAddsToTheSameRecord) {
    raiseCallShowdown(keeper, true);
    OpponentStatsKeeper another;
    raiseCallShowdown(another, true);
    EXPECT_EQ(keptOf(OpponentStatsStore::of(12)), (Kept{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(OpponentStatsStore::of(99), PokerFigures{});
}

TEST_F(OpponentStatsKeeperTest, TheStatisticsResetClearsTheFigures) {
    raiseCallShowdown(keeper, true);
    ASSERT_EQ(OpponentStatsStore::of(12).hands, 1u);
    Settings::resetStats();
    EXPECT_TRUE(OpponentStatsStore::load().empty());
}

TEST_F(OpponentStatsKeeperTest, CountsAreSixtyFourBitAndSaturate) {
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    PokerFigures big;
    big.hands = kMost;
    big.vpipHands = kMost - 1;
    big.vpip = 5'000'000'000ULL;
    big.pfr = 1;
    std::map<int, PokerFigures> saved = {{12, big}, {-7, PokerFigures{}}};
    OpponentStatsStore::save(saved);
    EXPECT_EQ(OpponentStatsStore::load(), saved);

    raiseCallShowdown(keeper, true);
    raiseCallShowdown(keeper, true);
    const PokerFigures after = OpponentStatsStore::of(12);
    EXPECT_EQ(after.hands, kMost);
    EXPECT_EQ(after.vpipHands, kMost);
    EXPECT_EQ(after.vpip, 5'000'000'002ULL);
    EXPECT_EQ(after.pfr, 3u);
}

TEST_F(OpponentStatsKeeperTest, DamagedRecordsReadAsFreshWithOneLogLine) {
    OpponentStatsStore::save({{12, PokerFigures{}}});
    const std::string good = stage::Store::shared().getText(kKey);
    std::string wrongKind = good;
    wrongKind.replace(wrongKind.find("\"hands\":\"0\""), 11, "\"hands\":0");
    std::string badId = good;
    badId.replace(badId.find("\"12\""), 4, "\"x2\"");
    const std::vector<std::string> damaged = {
        "not json",
        "[1,2]",
        "{\"12\":7}",
        "{\"12\":{\"hands\":\"1\"}}",
        "{\"12\":{\"hands\":\"-1\",\"vpipHands\":\"0\",\"vpip\":\"0\",\"pfr\":\"0\",\"flops\":\"0\",\"showdowns\":\"0\"}}",
        "{\"12\":{\"hands\":\"99999999999999999999\",\"vpipHands\":\"0\",\"vpip\":\"0\",\"pfr\":\"0\",\"flops\":\"0\","
        "\"showdowns\":\"0\"}}",
        good.substr(0, good.size() / 2),
        wrongKind,
        badId,
    };
    for (const std::string& text : damaged) {
        stage::Store::shared().setText(kKey, text);
        enginetest::LogCapture log;
        EXPECT_TRUE(OpponentStatsStore::load().empty()) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
    // A damaged record is written over by the next hand.
    raiseCallShowdown(keeper, true);
    EXPECT_EQ(OpponentStatsStore::of(12).hands, 1u);
}

}  // namespace
}  // namespace poker
