// How the game records the payment of each pot (potResults): the amounts, who put chips
// in, who could win, and the shares, which must add up to the pot and to the winners'
// totals the display is given.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TableDriver.h"

namespace {

using enginetest::Move;
using Share = std::pair<int, unsigned long long>;

struct PotCase {
    const char* name;
    int bigBlind;
    std::map<int, unsigned long long> stacks;
    std::map<int, std::string> holes;
    std::string board;
    std::map<int, std::vector<Move>> moves;
    bool showdown;
    // Per pot with chips, main pot first.
    std::vector<unsigned long long> amounts;
    std::vector<std::vector<int>> contributors;
    std::vector<std::vector<int>> eligible;
    std::vector<std::vector<Share>> shares;
};

// Three seats: seat 0 has the button, 1 posts the small blind, 2 the big one; seat 0 acts
// first before the flop, seat 1 after it.
const PotCase kCases[] = {
    {"ShortAllInWinsTheMainPotTheSidePotGoesToTheNextBest",
     100,
     {{0, 1000}, {1, 300}, {2, 1000}},
     {{0, "Ks Kd"}, {1, "As Ad"}, {2, "7c 2h"}},
     "Qc 9h 5d 3s 8c",
     {{0, {{poker::CALL, 100}, {poker::CALL, 300}, {poker::CALL, 200}, {poker::CHECK, 0}, {poker::CHECK, 0}}},
      {1, {{poker::ALL_IN, 300}}},
      {2, {{poker::CALL, 300}, {poker::BET, 200}, {poker::CHECK, 0}, {poker::CHECK, 0}}}},
     true,
     {900, 400},
     {{1, 2, 0}, {2, 0}},
     {{1, 2, 0}, {2, 0}},
     {{{1, 900}}, {{0, 400}}}},
    {"ATieSplitsThePotTheOddChipToTheLeftOfTheButton",
     101,  // three calls of 101: an odd pot
     {{0, 1000}, {1, 1000}, {2, 1000}},
     {{0, "2c 3d"}, {1, "Kh 4s"}, {2, "Kd 4c"}},
     "As Ah Qc Jd 9h",
     {{0, {{poker::CALL, 101}, {poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}}},
      {1, {{poker::CALL, 101}, {poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}}},
      {2, {{poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}, {poker::CHECK, 0}}}},
     true,
     {303},
     {{1, 2, 0}},
     {{1, 2, 0}},
     {{{1, 152}, {2, 151}}}},
    {"AFoldWinTakesEveryPotUncalledChipsAreNotInOne",
     100,
     {{0, 1000}, {1, 1000}, {2, 1000}},
     {{0, "2c 3d"}, {1, "Kh 4s"}, {2, "Kd 4c"}},
     "As Ah Qc Jd 9h",
     {{0, {{poker::RAISE, 400}}}, {1, {{poker::FOLD, 0}}}, {2, {{poker::FOLD, 0}}}},
     false,
     {250},  // the raise's 300 above the big blind went back
     {{1, 2, 0}},
     {{0}},
     {{{0, 250}}}},
};

class GamePotResults : public ::testing::TestWithParam<PotCase> {};

TEST_P(GamePotResults, EachPotIsRecordedWithItsShares) {
    const PotCase& c = GetParam();
    enginetest::TableDriver table(c.bigBlind);
    for (const auto& [seat, stack] : c.stacks) table.seat(seat, stack);
    for (const auto& [seat, moves] : c.moves) table.policy.script(seat, moves);
    table.stack(c.holes, c.board);
    table.deal();
    ASSERT_TRUE(table.run());
    ASSERT_TRUE(table.gui.handEnded);
    EXPECT_TRUE(table.policy.unscripted().empty());
    EXPECT_EQ(table.policy.movesLeft(), 0u);

    const std::vector<poker::PotResult>& pots = table.game->potResults();
    ASSERT_EQ(pots.size(), c.amounts.size());
    std::map<int, unsigned long long> bySeat;
    for (size_t i = 0; i < pots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pots[i].amount, c.amounts[i]);
        EXPECT_EQ(pots[i].contributors, c.contributors[i]);
        EXPECT_EQ(pots[i].eligible, c.eligible[i]);
        EXPECT_EQ(pots[i].shares, c.shares[i]);
        unsigned long long paid = 0;
        for (const auto& [seat, share] : pots[i].shares) {
            paid += share;
            bySeat[seat] += share;
        }
        EXPECT_EQ(paid, pots[i].amount);
    }
    // The display's per-seat totals are the sums of the shares.
    if (c.showdown) {
        std::map<int, unsigned long long> totals;
        for (const poker::Winner& w : table.gui.winners) totals[w.player->id] += w.amount;
        EXPECT_EQ(totals, bySeat);
    } else {
        ASSERT_EQ(bySeat.size(), 1u);
        EXPECT_EQ(table.gui.foldWinner, bySeat.begin()->first);
    }
}

INSTANTIATE_TEST_SUITE_P(Pots, GamePotResults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PotCase>& info) { return std::string(info.param.name); });

}  // namespace
