// The statistics counter on small hand-made hands: each definition (VPIP, PFR, 3-bet,
// aggression, went-to-showdown, won-at-showdown, net chips) in a table of hands, keyed by
// seat and by roster id, and counts that saturate instead of wrapping.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "HandScript.h"
#include "table/StatsCounter.h"

namespace poker {
namespace {

using tabletest::HandScript;
using tabletest::kBlind;

// The counts a case expects of one seat; fields left at -1 are not checked.
struct Expected {
    long long hands = -1, vpipHands = -1, vpip = -1, pfr = -1, threeBetChances = -1, threeBets = -1;
    long long aggressive = -1, calls = -1, flops = -1, showdowns = -1, won = -1, net = std::numeric_limits<long long>::min();
};

struct CountCase {
    std::string name;
    std::function<void(TableObserver&)> hand;
    int seat;
    Expected expected;
};

void check(const CountCase& c, const PokerFigures& f) {
    const Expected& e = c.expected;
    const auto field = [&c](const char* what, long long expected, std::uint64_t actual) {
        if (expected >= 0) {
            EXPECT_EQ(actual, static_cast<std::uint64_t>(expected)) << c.name << ": " << what;
        }
    };
    field("hands", e.hands, f.hands);
    field("VPIP hands", e.vpipHands, f.vpipHands);
    field("VPIP", e.vpip, f.vpip);
    field("PFR", e.pfr, f.pfr);
    field("3-bet chances", e.threeBetChances, f.threeBetChances);
    field("3-bets", e.threeBets, f.threeBets);
    field("bets and raises", e.aggressive, f.aggressiveActs);
    field("calls", e.calls, f.calls);
    field("flops seen", e.flops, f.flopsSeen);
    field("showdowns", e.showdowns, f.showdowns);
    field("won at showdown", e.won, f.showdownsWon);
    if (e.net != std::numeric_limits<long long>::min()) {
        EXPECT_EQ(f.netChips, e.net) << c.name << ": net chips";
    }
}

// Everybody folds to the big blind.
void walk(TableObserver& o) {
    HandScript h(o, 4);
    h.act(2, FOLD).act(3, FOLD).act(0, FOLD);
    h.win(1, false);
}
// Seat 2 limps, the small blind completes, the big blind checks; seat 2 bets the flop and wins.
void limpedPot(TableObserver& o) {
    HandScript h(o, 4);
    h.act(2, CALL, kBlind).act(3, FOLD).act(0, CALL, kBlind).act(1, CHECK);
    h.street(FLOP).act(0, CHECK).act(1, CHECK).act(2, BET, 200).act(0, FOLD).act(1, FOLD);
    h.win(2, false);
}
// Seat 2 raises, seat 3 re-raises, the blinds fold, seat 2 calls; a flop bet, a raise and a call,
// then checks to a showdown that seat 3 wins.
void threeBetPot(TableObserver& o) {
    HandScript h(o, 4);
    h.act(2, RAISE, 300).act(3, RAISE, 900).act(0, FOLD).act(1, FOLD).act(2, CALL, 900);
    h.street(FLOP).act(2, BET, 500).act(3, RAISE, 1500).act(2, CALL, 1500);
    h.street(TURN).act(2, CHECK).act(3, CHECK);
    h.street(RIVER).act(2, CHECK).act(3, CHECK);
    h.show(2).show(3);
    h.win(3, true);
}
// The big blind raises over a limp; the limper calls, folds to a flop bet.
void bigBlindRaise(TableObserver& o) {
    HandScript h(o, 3);
    h.act(2, CALL, kBlind).act(0, FOLD).act(1, RAISE, 400).act(2, CALL, 400);
    h.street(FLOP).act(1, BET, 300).act(2, FOLD);
    h.win(1, false);
}
// A short stack calls all in for less than the bet; the hand is split at the showdown.
void shortAllIn(TableObserver& o) {
    HandScript h(o, 3);
    h.act(2, RAISE, 300).act(0, FOLD).act(1, CALL, 300);
    h.street(FLOP).act(1, BET, 2000).act(2, ALL_IN, 1500);
    h.street(TURN).street(RIVER);
    h.show(1).show(2);
    h.split(1, 2);
}
// Seat 2 raises, seat 3 raises all in over it (a 3-bet), seat 0 calls all in for more than
// the raise (a 4-bet), the others fold.
void allInRaises(TableObserver& o) {
    HandScript h(o, 4);
    h.act(2, RAISE, 300).act(3, ALL_IN, 2000).act(0, ALL_IN, 3000).act(1, FOLD).act(2, FOLD);
    h.street(FLOP).street(TURN).street(RIVER);
    h.show(3).show(0);
    h.win(0, true);
}
void cutOffHand(TableObserver& o) {
    HandScript h(o, 3);
    h.act(2, RAISE, 300);
    h.cutOff();
}

TEST(StatsCounterTest, DefinitionsOnSmallHands) {
    const std::vector<CountCase> cases = {
        {"a walk is no VPIP hand for the big blind", walk, 1, {.hands = 1, .vpipHands = 0, .vpip = 0, .pfr = 0}},
        {"a walk: the big blind wins the small blind", walk, 1, {.net = 50}},
        {"a walk: the folds before it count as VPIP hands", walk, 2, {.hands = 1, .vpipHands = 1, .vpip = 0}},
        {"a folded small blind is no VPIP", walk, 0, {.vpipHands = 1, .vpip = 0, .net = -50}},
        {"a limp is VPIP, not PFR", limpedPot, 2, {.vpip = 1, .pfr = 0, .threeBetChances = 0}},
        {"completing the small blind is VPIP", limpedPot, 0, {.vpip = 1, .pfr = 0}},
        {"a big blind that checks has not put chips in voluntarily", limpedPot, 1,
         {.hands = 1, .vpipHands = 1, .vpip = 0, .pfr = 0, .flops = 1}},
        {"a flop bet is aggressive; a won pot without showdown", limpedPot, 2,
         {.aggressive = 1, .calls = 0, .flops = 1, .showdowns = 0, .won = 0, .net = 200}},
        {"checking and folding on the flop: seen, no showdown", limpedPot, 0,
         {.aggressive = 0, .calls = 0, .flops = 1, .showdowns = 0, .net = -100}},
        {"the first raise is PFR with no 3-bet chance", threeBetPot, 2,
         {.vpip = 1, .pfr = 1, .threeBetChances = 0, .threeBets = 0}},
        {"the re-raise is a 3-bet", threeBetPot, 3, {.vpip = 1, .pfr = 1, .threeBetChances = 1, .threeBets = 1}},
        {"folding to a 3-bet is no 3-bet chance", threeBetPot, 0, {.vpip = 0, .threeBetChances = 0}},
        {"the big blind folding to a 3-bet: no VPIP, no chance", threeBetPot, 1,
         {.vpipHands = 1, .vpip = 0, .threeBetChances = 0, .net = -100}},
        {"bet then call: one aggressive act, one call; a lost showdown", threeBetPot, 2,
         {.aggressive = 1, .calls = 1, .flops = 1, .showdowns = 1, .won = 0, .net = -2400}},
        {"a raise after the flop; a won showdown", threeBetPot, 3,
         {.aggressive = 1, .calls = 0, .flops = 1, .showdowns = 1, .won = 1, .net = 2550}},
        {"the big blind's raise over a limp is PFR and VPIP", bigBlindRaise, 1, {.vpip = 1, .pfr = 1}},
        {"a limp that calls a raise is a 3-bet chance not taken", bigBlindRaise, 2,
         {.vpip = 1, .pfr = 0, .threeBetChances = 1, .threeBets = 0}},
        {"an all-in below the bet is a call; a split pot is won", shortAllIn, 2,
         {.aggressive = 0, .calls = 1, .flops = 1, .showdowns = 1, .won = 1}},
        {"the bettor of a split pot", shortAllIn, 1,
         {.vpip = 1, .aggressive = 1, .calls = 0, .showdowns = 1, .won = 1}},
        {"an all-in over a raise is a 3-bet", allInRaises, 3, {.pfr = 1, .threeBets = 1, .flops = 1, .showdowns = 1}},
        {"an all-in over a 3-bet is a raise but no 3-bet", allInRaises, 0,
         {.vpip = 1, .pfr = 1, .threeBetChances = 0, .threeBets = 0, .showdowns = 1, .won = 1}},
        {"a seat that folds before the flop sees none", allInRaises, 2, {.flops = 0, .showdowns = 0}},
        {"a hand cut off counts nothing", cutOffHand, 2, {.hands = 0, .vpip = 0, .pfr = 0, .net = 0}},
    };
    for (const CountCase& c : cases) {
        StatsCounter counter;
        c.hand(counter);
        check(c, counter.figuresOf(c.seat));
    }
}

TEST(StatsCounterTest, TableShares) {
    StatsCounter counter;
    walk(counter);
    limpedPot(counter);
    threeBetPot(counter);
    cutOffHand(counter);
    EXPECT_EQ(counter.tableHands(), 3u);
    EXPECT_EQ(counter.tableFlops(), 2u);
    EXPECT_EQ(counter.tableShowdowns(), 1u);
}

TEST(StatsCounterTest, ByRosterIdAcrossHands) {
    StatsCounter counter(StatsCounter::Key::PROFILE);
    limpedPot(counter);
    threeBetPot(counter);
    // Seat 0 is the human (-1); the others carry roster ids 10 + seat.
    const PokerFigures human = counter.figuresOf(-1);
    EXPECT_EQ(human.hands, 2u);
    EXPECT_EQ(human.vpip, 1u);
    const PokerFigures third = counter.figuresOf(13);
    EXPECT_EQ(third.hands, 2u);
    EXPECT_EQ(third.threeBets, 1u);
    EXPECT_EQ(counter.figuresOf(0).hands, 0u);  // nobody is keyed by seat here
    EXPECT_DOUBLE_EQ(human.vpipPercent(), 50.0);
}

TEST(StatsCounterTest, CountsSaturate) {
    struct SaturationCase {
        std::uint64_t start;
        std::uint64_t add;
        std::uint64_t expected;
    };
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (const SaturationCase& c : std::vector<SaturationCase>{
             {0, 1, 1}, {kMax - 1, 1, kMax}, {kMax, 1, kMax}, {kMax - 5, 10, kMax}, {7, 0, 7}}) {
        std::uint64_t counter = c.start;
        PokerFigures::add(counter, c.add);
        EXPECT_EQ(counter, c.expected) << c.start << " + " << c.add;
    }
    constexpr std::int64_t kHigh = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLow = std::numeric_limits<std::int64_t>::min();
    struct SignedCase {
        std::int64_t start;
        std::int64_t add;
        std::int64_t expected;
    };
    for (const SignedCase& c : std::vector<SignedCase>{
             {0, -5, -5}, {kHigh - 1, 5, kHigh}, {kLow + 1, -5, kLow}, {kLow, kHigh, -1}, {kHigh, 1, kHigh}}) {
        std::int64_t counter = c.start;
        PokerFigures::add(counter, c.add);
        EXPECT_EQ(counter, c.expected) << c.start << " + " << c.add;
    }
}

TEST(StatsCounterTest, SharesAndAggressionFactor) {
    PokerFigures f;
    EXPECT_EQ(f.vpipPercent(), 0.0);  // nothing to divide by
    f.vpipHands = 8;
    f.vpip = 2;
    f.pfr = 1;
    f.aggressiveActs = 3;
    EXPECT_DOUBLE_EQ(f.vpipPercent(), 25.0);
    EXPECT_DOUBLE_EQ(f.pfrPercent(), 12.5);
    EXPECT_DOUBLE_EQ(f.aggressionFactor(), 3.0);  // no calls: the count itself
    f.calls = 2;
    EXPECT_DOUBLE_EQ(f.aggressionFactor(), 1.5);
}

}  // namespace
}  // namespace poker
