/*
 * Checks how a betting round's bids are gathered into a pot and how all-ins cut side pots from it,
 * along with the pot's smaller helpers. A fixture owns the seats, and the cases describe pots by
 * seat id, so expected results can be written as plain numbers and translated to and from player
 * pointers. The main test runs a table of rounds through putBids and compares the open pot, the
 * return value and the new pots. Player order is part of every such comparison, since seats are
 * listed in the order they joined.
 */
#include "engine/Pot.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "profile/ChipSum.h"
#include "stage/base/Log.h"

namespace {

using poker::Action;
using poker::Bid;
using poker::Player;
using poker::Pot;

// A seat's index in the fixture equals its player id, which lets the helpers below translate in
// both directions without a lookup table.
constexpr int kSeats = 4;  // A, B, C, D at seats 0..3

struct PotShape {
    unsigned long long amount;
    std::vector<int> players;  // seat ids, in order
};

struct PutBidsCase {
    const char* name;
    PotShape before;                                     // the open pot
    // The order of the bids matters: seats new to the pot are expected in the order they bid. An
    // amount is what the seat put in over the whole round, not the step it added last.
    std::vector<std::tuple<int, Action, unsigned long long>> bids;  // seat, action, round total
    bool split;
    PotShape after;
    std::vector<PotShape> newPots;
};

class PotTest : public ::testing::Test {
protected:
    PotTest() {
        // Each player has its own allocation, so its address stays fixed for the whole test while
        // pots and bids hold raw pointers to it.
        for (int i = 0; i < kSeats; ++i) seats[i] = std::make_unique<Player>(nullptr, poker::COMPUTER, 1000, i);
    }

    std::vector<Player*> players(const std::vector<int>& ids) {
        std::vector<Player*> out;
        for (int id : ids) out.push_back(seats[static_cast<size_t>(id)].get());
        return out;
    }

    static std::vector<int> ids(const Pot& pot) {
        std::vector<int> out;
        for (const Player* p : pot.players) out.push_back(p->id);
        return out;
    }

    std::array<std::unique_ptr<Player>, kSeats> seats;
};

// Each all-in amount is a level, worked through from the lowest. The open pot takes every bid up
// to the first level, and what lies above goes into new pots. With bids 50, 80, 100, 100 and
// all-ins at 50 and 80, the open pot gets 4 x 50 = 200, the next 3 x 30 = 90 and the last 2 x 20 =
// 40.
TEST_F(PotTest, PutBidsCollectsRoundsAndPeelsSidePots) {
    using poker::ALL_IN;
    using poker::BET;
    using poker::CALL;
    using poker::CHECK;
    using poker::FOLD;
    using poker::RAISE;
    // A folder's chips are counted at each level they reach, but the folder is not listed. A fold
    // at 100 beside an all-in of 50 and a raise to 200 gives 3 x 50 = 150, then 50 + 150 = 200 for
    // the raiser alone. When the highest all-in uses up the bids, an empty pot follows it, ready
    // for later betting.
    const std::vector<PutBidsCase> cases = {
        {"two all-in levels (first worked example)", {0, {}},
         {{0, ALL_IN, 50}, {1, ALL_IN, 80}, {2, RAISE, 100}, {3, CALL, 100}},
         true, {200, {0, 1, 2, 3}}, {{90, {1, 2, 3}}, {40, {2, 3}}}},
        {"a fold below the all-in (second worked example)", {0, {}},
         {{0, ALL_IN, 50}, {1, FOLD, 30}, {2, CALL, 50}},
         true, {130, {0, 2}}, {{0, {}}}},
        {"no all-in: only this pot changes, a folder's chips count but not the folder", {0, {}},
         {{0, BET, 100}, {1, FOLD, 50}, {2, CALL, 100}, {3, FOLD, 0}},
         false, {250, {0, 2}}, {}},
        {"calls into a pot near the top of the range stop it at the maximum", {poker::MAX_CHIPS - 100, {0, 1}},
         {{0, CALL, 500}, {1, CALL, 500}},
         false, {poker::MAX_CHIPS, {0, 1}}, {}},
        {"three full stacks all in make a pot of the maximum", {0, {}},
         {{0, ALL_IN, poker::MAX_CHIPS}, {1, ALL_IN, poker::MAX_CHIPS}, {2, ALL_IN, poker::MAX_CHIPS}},
         true, {poker::MAX_CHIPS, {0, 1, 2}}, {{0, {}}}},
        {"a side pot above a small all-in stops at the maximum", {0, {}},
         {{0, ALL_IN, 100}, {1, RAISE, poker::MAX_CHIPS}, {2, CALL, poker::MAX_CHIPS}},
         true, {300, {0, 1, 2}}, {{poker::MAX_CHIPS, {1, 2}}}},
        {"a checked round adds the checkers and nothing else", {120, {0, 1}},
         {{1, CHECK, 0}, {2, CHECK, 0}, {0, CHECK, 0}},
         false, {120, {0, 1, 2}}, {}},
        {"the only all-in is the largest bid and was called: one new empty pot", {60, {0, 1, 2}},
         {{0, ALL_IN, 200}, {1, CALL, 200}, {2, FOLD, 100}},
         true, {560, {0, 1, 2}}, {{0, {}}}},
        {"two all-ins of the same amount make one level", {0, {}},
         {{0, ALL_IN, 60}, {1, ALL_IN, 60}, {2, RAISE, 150}, {3, CALL, 150}},
         true, {240, {0, 1, 2, 3}}, {{180, {2, 3}}}},
        {"three all-in levels come back lowest first", {0, {}},
         {{0, ALL_IN, 10}, {1, ALL_IN, 20}, {2, ALL_IN, 30}, {3, CALL, 40}},
         true, {40, {0, 1, 2, 3}}, {{30, {1, 2, 3}}, {20, {2, 3}}, {10, {3}}}},
        {"uncalled chips of one seat become a pot of its own", {0, {}},
         {{0, ALL_IN, 50}, {1, RAISE, 200}, {2, FOLD, 20}},
         true, {120, {0, 1}}, {{150, {1}}}},
        {"folded chips above the level go to the side pot, the folder does not", {0, {}},
         {{2, FOLD, 100}, {0, ALL_IN, 50}, {1, RAISE, 200}},
         true, {150, {0, 1}}, {{200, {1}}}},
        {"the largest bid is an all-in above a lower one: the top side pot is capped too", {0, {}},
         {{1, ALL_IN, 60}, {2, CALL, 100}, {3, ALL_IN, 100}, {0, CALL, 100}},
         true, {240, {1, 2, 3, 0}}, {{120, {2, 3, 0}}, {0, {}}}},
        {"an all-in of nothing peels nothing and leaves the unmatched round out", {0, {}},
         {{0, ALL_IN, 0}, {1, BET, 100}, {2, CALL, 100}},
         true, {0, {}}, {}},
    };
    for (const PutBidsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pot pot;
        pot.amount = c.before.amount;
        pot.players = players(c.before.players);
        std::vector<Bid> bids;
        for (const auto& [id, action, amount] : c.bids) bids.push_back(Bid{seats[static_cast<size_t>(id)].get(), action, amount});
        // A marker pot shows whether newPots was touched when nothing was split.
        std::vector<Pot> newPots;
        // Split cases start with an empty list instead, so its size afterwards is exactly the
        // number of pots that putBids made.
        if (!c.split) newPots.push_back(Pot{7, {}, {}});

        EXPECT_EQ(pot.putBids(bids, newPots), c.split);
        EXPECT_EQ(pot.amount, c.after.amount);
        EXPECT_EQ(ids(pot), c.after.players);
        if (!c.split) {
            ASSERT_EQ(newPots.size(), 1u);
            EXPECT_EQ(newPots[0].amount, 7u);
            // Without a split there are no expected new pots to compare, and the marker would fail
            // the size check below.
            continue;
        }
        ASSERT_EQ(newPots.size(), c.newPots.size());
        for (size_t i = 0; i < newPots.size(); ++i) {
            EXPECT_EQ(newPots[i].amount, c.newPots[i].amount) << "new pot " << i;
            EXPECT_EQ(ids(newPots[i]), c.newPots[i].players) << "new pot " << i;
        }
    }
}

// The all-in of 50 splits the 80 call into 50 and 30 inside putBids. The caller's list must still
// read 80 afterwards.
TEST_F(PotTest, PutBidsTakesTheBidsByValue) {
    std::vector<Bid> bids = {{seats[0].get(), poker::ALL_IN, 50}, {seats[1].get(), poker::CALL, 80}};
    std::vector<Pot> newPots;
    Pot pot;
    pot.putBids(bids, newPots);
    EXPECT_EQ(bids[1].amount, 80u);
}

TEST_F(PotTest, AddPlayerKeepsOrderWithoutDuplicates) {
    Pot pot;
    pot.addPlayer(seats[2].get());
    pot.addPlayer(seats[0].get());
    pot.addPlayer(seats[2].get());
    EXPECT_EQ(ids(pot), (std::vector<int>{2, 0}));
    EXPECT_TRUE(pot.hasPlayer(seats[0].get()));
    EXPECT_FALSE(pot.hasPlayer(seats[1].get()));
}

// What a pot display is given: the amounts alone, in the pots' order, empty pots kept.
TEST_F(PotTest, AmountsOfListsEachPotsAmountInOrder) {
    struct Case {
        std::vector<unsigned long long> amounts;
    };
    const Case cases[] = {{{}}, {{1500}}, {{400, 0, 250}}, {{18446744073709551615ULL, 7}}};
    for (const Case& c : cases) {
        std::vector<Pot> pots;
        for (const unsigned long long amount : c.amounts) {
            Pot pot;
            pot.amount = amount;
            pot.players = players({0, 1});
            pots.push_back(pot);
        }
        const std::vector<std::uint64_t> amounts = poker::amountsOf(pots);
        // The expected list is rebuilt as uint64_t because on some platforms that is a different
        // type from unsigned long long, and vectors of different types do not compare.
        EXPECT_EQ(amounts, std::vector<std::uint64_t>(c.amounts.begin(), c.amounts.end())) << c.amounts.size();
    }
}

// The separator follows each seat, the last one too, so the line ends in a comma and a space. A
// pot without players prints only the heading.
TEST_F(PotTest, DebugPrintWritesAmountAndSeats) {
    std::vector<std::string> lines;
    auto previous = stage::setLogSink(
        [&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    Pot pot;
    pot.amount = 4200;
    pot.players = players({3, 1});
    pot.debugPrint();
    Pot{}.debugPrint();
    // Restored before the comparison, since the sink refers to the local vector.
    stage::setLogSink(std::move(previous));
    EXPECT_EQ(lines, (std::vector<std::string>{"pot 4200, players: 3, 1, ", "pot 0, players: "}));
}

}  // namespace
