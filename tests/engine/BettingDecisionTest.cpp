// The computer seat's betting policy, case by case: the bet size, the thresholds on the
// strength and the dice, and the conversion of moves that take the whole stack.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Cards.h"
#include "SeatSituation.h"
#include "engine/BettingPolicy.h"
#include "engine/Player.h"
#include "profile/Random48.h"

namespace poker {
namespace {

// Feeds hand-written situations to the betting policy and compares the move and the amount with
// worked-out values. Most tests fill a BettingSituation directly, with the dice as plain input, so
// each threshold can be hit exactly; others check the planned bet, the dice and the pot odds on
// their own. The last test goes through a real seat instead, and has to seed the shared random
// sequence so that the seat's single draw gives the wanted dice. Amounts are totals for the
// betting round, including what the seat has already put in.
struct DecisionCase {
    std::string name;
    unsigned long long cash;
    double strength;
    int seats;
    unsigned long long bigBlind;
    GameState street;
    unsigned long long maxBid;
    unsigned long long myBid;
    double potOdds;
    int dice;
    Action action;
    unsigned long long amount;
};

// Copies only the inputs of a case. The smallest raise total and the right to raise keep the
// defaults of BettingSituation, and the raise rule test sets them afterwards.
BettingSituation situationOf(const DecisionCase& c) {
    BettingSituation s;
    s.activePlayers = c.seats;
    s.street = c.street;
    s.strength = c.strength;
    s.maxBid = c.maxBid;
    s.myBid = c.myBid;
    s.potOdds = c.potOdds;
    s.cash = c.cash;
    s.minBid = c.bigBlind;
    s.dice = c.dice;
    return s;
}

// Indexed by the enum's value, so the names must stay in the order of Action's values. Comparing
// names rather than numbers makes a failure readable.
const char* nameOf(Action action) {
    static const char* const names[] = {"FOLD", "CHECK", "CALL", "BET", "RAISE", "ALL_IN"};
    return names[action];
}

TEST(BettingDecisionTest, TableOfCases) {
    // The cases sit on both sides of each threshold. With nothing owed, a weak hand (below 0.5)
    // bets from dice 96, a middling one from 86, a strong one (0.7 and up) from 61, or from 41 on
    // the river. With chips owed, a weak hand needs dice above 85 and good odds to call, a
    // middling one raises above 90 and a strong one above 70. A raise goes to the highest bid plus
    // the planned bet: 10000 x 0.6 / 3 = 2000 on top of 400 gives 2400.
    const std::vector<DecisionCase> cases = {
        // Nothing owed.
        {"middling opens, 2066 rounds to 2000, BET at round total 0", 10000, 0.62, 3, 100, FLOP, 0, 0, 0.0, 90, BET, 2000},
        {"middling checks at the threshold", 10000, 0.62, 3, 100, FLOP, 0, 0, 0.0, 85, CHECK, 0},
        {"middling opens just above the threshold", 10000, 0.62, 3, 100, FLOP, 0, 0, 0.0, 86, BET, 2000},
        {"weak bet of 37 floored to the big blind", 500, 0.3, 4, 200, FLOP, 0, 0, 0.0, 96, BET, 200},
        {"weak checks below 96", 500, 0.3, 4, 200, FLOP, 0, 0, 0.0, 95, CHECK, 0},
        {"strong opens above 60 before the river", 4000, 0.75, 2, 100, TURN, 0, 0, 0.0, 61, BET, 1000},
        {"strong checks at 60 before the river", 4000, 0.75, 2, 100, TURN, 0, 0, 0.0, 60, CHECK, 0},
        {"strength 0.7 is strong: opens above 60", 4000, 0.7, 2, 100, TURN, 0, 0, 0.0, 70, BET, 1000},
        {"strong on the river opens above 40", 4000, 0.75, 2, 100, RIVER, 0, 0, 0.0, 41, BET, 1000},
        {"strong on the river checks at 40", 4000, 0.75, 2, 100, RIVER, 0, 0, 0.0, 40, CHECK, 0},
        {"big blind with the option raises, not bets", 5000, 0.75, 4, 200, PREFLOP, 200, 200, 0.1, 70, RAISE, 1100},
        {"big blind with the option checks its round total", 5000, 0.75, 4, 200, PREFLOP, 200, 200, 0.1, 10, CHECK, 200},
        {"bet of 150 rounds down to 100", 600, 0.5, 2, 10, FLOP, 0, 0, 0.0, 90, BET, 100},
        {"bet of exactly 1000 stays", 4000, 0.5, 2, 10, FLOP, 0, 0, 0.0, 90, BET, 1000},
        {"bet of 99 stays", 198, 0.5, 1, 10, FLOP, 0, 0, 0.0, 90, BET, 99},
        {"floor uses the round total: 150 + 37 < 200 bets the big blind", 500, 0.3, 4, 200, PREFLOP, 150, 150, 0.1, 99, RAISE, 350},
        {"open that takes the stack becomes all-in", 1000, 1.0, 1, 10, FLOP, 0, 0, 0.0, 99, ALL_IN, 1000},
        // River with strength 0.8 or more and dice above 40: the whole stack.
        {"river shove with nothing owed", 5000, 0.85, 2, 100, RIVER, 0, 0, 0.0, 41, ALL_IN, 5000},
        {"river no shove at dice 40", 5000, 0.85, 2, 100, RIVER, 0, 0, 0.0, 40, CHECK, 0},
        {"river no shove at dice 40 facing a bet: a plain call", 5000, 0.85, 2, 100, RIVER, 1000, 0, 0.2, 40, CALL, 1000},
        {"river shove from strength 0.8", 5000, 0.8, 2, 100, RIVER, 0, 0, 0.0, 41, ALL_IN, 5000},
        {"river shove facing a bet, calls into all-in", 5000, 0.85, 2, 100, RIVER, 1000, 0, 0.2, 50, ALL_IN, 5000},
        {"river shove facing a bet, raises into all-in", 5000, 0.85, 2, 100, RIVER, 1000, 0, 0.2, 80, ALL_IN, 5000},
        {"river shove on top of an own bid", 5000, 0.85, 2, 100, RIVER, 1000, 400, 0.2, 80, ALL_IN, 5400},
        // Chips owed.
        {"weak folds at 85, amount stays", 10000, 0.3, 3, 100, FLOP, 400, 0, 0.1, 85, FOLD, 0},
        {"weak calls above 85 with the odds", 10000, 0.3, 3, 100, FLOP, 400, 0, 0.25, 86, CALL, 400},
        {"weak folds above 85 without the odds", 10000, 0.3, 3, 100, FLOP, 400, 0, 0.35, 86, FOLD, 0},
        {"odds compared in single precision: 0.3 < float(0.3)", 10000, 0.3, 3, 100, FLOP, 400, 0, 0.3, 99, FOLD, 0},
        {"strength equal to the odds calls", 10000, 0.25, 3, 100, FLOP, 400, 0, 0.25, 86, CALL, 400},
        {"strength 0.5 is middling: calls low dice", 10000, 0.5, 3, 100, FLOP, 400, 0, 0.2, 50, CALL, 400},
        {"middling raises above 90", 10000, 0.6, 3, 100, FLOP, 400, 100, 0.2, 91, RAISE, 2400},
        {"middling calls at 90", 10000, 0.6, 3, 100, FLOP, 400, 100, 0.2, 90, CALL, 400},
        {"middling folds without the odds", 10000, 0.6, 3, 100, FLOP, 400, 100, 0.65, 90, FOLD, 0},
        {"strong raises above 70", 10000, 0.8, 2, 100, TURN, 600, 0, 0.3, 71, RAISE, 4600},
        {"strength 0.7 is strong: raises above 70", 10000, 0.7, 2, 100, TURN, 600, 0, 0.3, 80, RAISE, 3600},
        {"strong calls at 70", 10000, 0.8, 2, 100, TURN, 600, 0, 0.3, 70, CALL, 600},
        {"strong folds when the odds beat it", 10000, 0.8, 2, 100, TURN, 6000, 0, 0.85, 70, FOLD, 0},
        // The planned raise does not fit: a call becomes all-in too.
        {"call with the all-in flag becomes all-in", 2000, 0.9, 2, 100, FLOP, 1500, 0, 0.4, 10, ALL_IN, 2000},
        {"call of a bet above the stack becomes all-in", 300, 0.75, 2, 100, FLOP, 1000, 100, 0.3, 10, ALL_IN, 400},
        {"raise that does not fit becomes all-in", 2000, 0.9, 2, 100, FLOP, 1500, 0, 0.4, 99, ALL_IN, 2000},
        {"call of exactly the stack becomes all-in", 500, 0.75, 9, 10, FLOP, 500, 0, 0.3, 10, ALL_IN, 500},
        {"call with a raise that just fits the stack stays a call", 3000, 0.75, 2, 100, FLOP, 2000, 0, 0.3, 10, CALL, 2000},
        // Stacks beyond 32 bits: the bet keeps its size instead of saturating.
        {"bet of 2.5e9 chips", 10000000000ULL, 0.5, 2, 100, FLOP, 0, 0, 0.0, 90, BET, 2500000000ULL},
        {"river shove of 5e9 chips", 5000000000ULL, 0.9, 3, 100, RIVER, 0, 0, 0.0, 99, ALL_IN, 5000000000ULL},
    };
    for (const DecisionCase& c : cases) {
        // Both outputs start afresh for each case: a fold leaves the amount alone, so its expected
        // 0 is this starting value.
        Action action = FOLD;
        unsigned long long amount = 0;
        BettingPolicy::decide(situationOf(c), action, amount);
        EXPECT_EQ(nameOf(action), std::string(nameOf(c.action))) << c.name;
        EXPECT_EQ(amount, c.amount) << c.name;
    }
}

// The planned move made legal: a raise below the smallest legal total becomes that total
// (all in when the stack does not reach it), and a seat that may only call calls.
TEST(BettingDecisionTest, PlannedRaisesFollowTheRaiseRule) {
    // The nested decision supplies the situation only; the expected move and amount are the outer
    // fields, which is why the nested ones are filled with placeholders such as 0.
    struct RuleCase {
        const char* name;
        DecisionCase decision;
        // The smallest legal total for the round, not the size of the increase; 0 means it is not
        // known, and the big blind over the highest bid is used.
        unsigned long long minRaiseTotal;
        bool mayRaise;
        Action action;
        unsigned long long amount;
    };
    // In the case without a known minimum, 250 x 0.6 / 3 plans 50, so the raise would be to 1050.
    // The smallest total is 1000 + 100 = 1100, and the seat can reach it with 900 already in and
    // 250 in its stack.
    const RuleCase cases[] = {
        // Facing 1,000 with a planned raise of 500 on top: the smallest raise is to 2,000.
        {"a raise below the minimum becomes the minimum",
         {"", 2500, 0.6, 3, 100, FLOP, 1000, 0, 0.2, 91, RAISE, 0}, 2000, true, RAISE, 2000},
        {"a raise at the minimum stays",
         {"", 2500, 0.6, 3, 100, FLOP, 1000, 0, 0.2, 91, RAISE, 0}, 1500, true, RAISE, 1500},
        {"a raise above the minimum stays",
         {"", 10000, 0.6, 3, 100, FLOP, 400, 100, 0.2, 91, RAISE, 0}, 800, true, RAISE, 2400},
        {"the minimum beyond the stack: all in",
         {"", 1500, 0.6, 3, 100, FLOP, 1000, 0, 0.2, 91, RAISE, 0}, 2000, true, ALL_IN, 1500},
        {"the minimum takes the whole stack: all in",
         {"", 2000, 0.6, 3, 100, FLOP, 1000, 0, 0.2, 91, RAISE, 0}, 2000, true, ALL_IN, 2000},
        {"an opening bet below the minimum",
         {"", 500, 0.3, 4, 200, FLOP, 0, 0, 0.0, 96, BET, 0}, 300, true, BET, 300},
        {"without a known minimum the big blind over the highest bid",
         {"", 250, 0.6, 3, 100, FLOP, 1000, 900, 0.2, 91, RAISE, 0}, 0, true, RAISE, 1100},
        {"may only call: the raise becomes a call",
         {"", 10000, 0.6, 3, 100, FLOP, 400, 100, 0.2, 91, RAISE, 0}, 800, false, CALL, 400},
        {"may only call: a river shove becomes a call",
         {"", 5000, 0.85, 2, 100, RIVER, 1000, 0, 0.2, 80, ALL_IN, 0}, 2000, false, CALL, 1000},
        {"may only call, and the call takes the stack: all in",
         {"", 300, 0.75, 2, 100, FLOP, 1000, 100, 0.3, 99, ALL_IN, 0}, 400, false, ALL_IN, 400},
        {"may only call: a plain call stays",
         {"", 10000, 0.6, 3, 100, FLOP, 400, 100, 0.2, 50, CALL, 0}, 800, false, CALL, 400},
        {"a fold stays", {"", 10000, 0.3, 3, 100, FLOP, 400, 0, 0.1, 85, FOLD, 0}, 800, false, FOLD, 0},
        {"an all-in for less is taken at any size",
         {"", 1500, 0.9, 2, 100, FLOP, 1000, 0, 0.4, 99, ALL_IN, 0}, 2000, true, ALL_IN, 1500},
    };
    for (const RuleCase& c : cases) {
        BettingSituation s = situationOf(c.decision);
        // These two must be set after situationOf, which builds a new situation without them.
        s.minRaiseTotal = c.minRaiseTotal;
        s.mayRaise = c.mayRaise;
        Action action = FOLD;
        unsigned long long amount = 0;
        BettingPolicy::decide(s, action, amount);
        EXPECT_EQ(nameOf(action), std::string(nameOf(c.action))) << c.name;
        EXPECT_EQ(amount, c.amount) << c.name;
    }
}

// The planned bet is cash x strength / seats with the fraction dropped. If the seat's own bid plus
// that bet is short of the big blind, the big blind is planned instead. Otherwise bets above 1000
// go down to a whole thousand and those above 100 to a whole hundred.
TEST(BettingDecisionTest, PlannedBetSizes) {
    struct BetCase {
        unsigned long long cash;
        double strength;
        int seats;
        unsigned long long bigBlind;
        unsigned long long myBid;
        long long bet;
    };
    // The case of 90 chips shows that the fraction is cut and not rounded: 62.99999999999999 gives
    // 62. In the third case the 200 already bid covers the big blind, so the 37 is left as it is.
    const std::vector<BetCase> cases = {
        {10000, 0.62, 3, 100, 0, 2000},      // 2066
        {500, 0.3, 4, 200, 0, 200},          // 37, floored
        {500, 0.3, 4, 200, 200, 37},         // 200 + 37 reaches the big blind
        {400, 0.5, 1, 300, 100, 200},        // 100 + 200 is exactly the big blind
        {90, 0.7, 1, 10, 0, 62},             // 62.99999999999999 in double precision
        {3000, 0.5, 1, 10, 0, 1000},         // 1500 -> 1000
        {2002, 0.5, 1, 10, 0, 1000},         // 1001 -> 1000
        {402, 0.5, 1, 10, 0, 200},           // 201 -> 200
        {202, 0.5, 1, 10, 0, 100},           // 101 -> 100
        {200, 0.5, 1, 10, 0, 100},           // exactly 100 stays
        {0, 0.9, 2, 100, 0, 100},            // empty stack still plans the big blind
        {10000000000ULL, 0.5, 2, 100, 0, 2500000000LL},
    };
    for (const BetCase& c : cases) {
        BettingSituation s;
        s.cash = c.cash;
        s.strength = c.strength;
        s.activePlayers = c.seats;
        s.minBid = c.bigBlind;
        s.myBid = c.myBid;
        // The highest bid equals the seat's own, so nothing is owed.
        s.maxBid = c.myBid;
        s.street = FLOP;
        EXPECT_EQ(BettingPolicy::plannedBet(s), c.bet) << c.cash << " x " << c.strength << " / " << c.seats;
    }
}

// With nothing owed the seat checks or raises, whatever the dice: it never folds when it
// could check.
TEST(BettingDecisionTest, NeverFoldsWhenItCouldCheck) {
    for (const GameState street : {PREFLOP, FLOP, TURN, RIVER}) {
        for (const double strength : {0.0, 0.31, 0.5, 0.69, 0.7, 0.85, 1.0}) {
            // Both ends are included because the dice run from 0 to 100, which makes 101 values.
            for (int dice = 0; dice <= 100; ++dice) {
                BettingSituation s;
                s.activePlayers = 4;
                s.street = street;
                s.strength = strength;
                s.maxBid = 200;
                s.myBid = 200;
                // These odds beat every strength in the list but 1.0, so a policy that looked at
                // the odds before asking whether anything is owed would show up as a fold.
                s.potOdds = 0.9;
                s.cash = 3000;
                s.minBid = 200;
                s.dice = dice;
                Action action = FOLD;
                unsigned long long amount = 0;
                BettingPolicy::decide(s, action, amount);
                EXPECT_TRUE(action == CHECK || action == RAISE || action == ALL_IN)
                    << nameOf(action) << " street " << street << " strength " << strength << " dice " << dice;
                // The amount is a round total: at least the 200 already bid, at most that plus the
                // stack of 3000.
                EXPECT_GE(amount, 200u);
                EXPECT_LE(amount, 3200u);
            }
        }
    }
}

TEST(BettingDecisionTest, DiceOfADraw) {
    EXPECT_EQ(BettingPolicy::diceFromDraw(0), 0);
    EXPECT_EQ(BettingPolicy::diceFromDraw(1L << 30), 50);
    // 100 x u is rounded to single precision, so the step to 1 comes just below 2^31 / 100.
    EXPECT_EQ(BettingPolicy::diceFromDraw(21474834), 0);
    // As a float this draw becomes 21474836, and 100 x 21474836 / 2^31 is about 0.99999998, which
    // single precision rounds to 1. The draw before it stays 21474834 and gives about 0.9999999,
    // still below 1.
    EXPECT_EQ(BettingPolicy::diceFromDraw(21474835), 1);
    // The draw itself becomes a float: 2^31 - 64 rounds up to 2^31, u to 1.0.
    EXPECT_EQ(BettingPolicy::diceFromDraw(2147483583), 99);
    // Floats just below 2^31 are 128 apart, so 2^31 - 64 is a tie that goes up to 2^31. One less
    // goes down to 2^31 - 128, and 100 x u then stays just under 100.
    EXPECT_EQ(BettingPolicy::diceFromDraw(2147483584), 100);
    // The largest value lrand48 can return, so 100 is the top of the range.
    EXPECT_EQ(BettingPolicy::diceFromDraw(2147483647), 100);
}

// rollDice draws from the shared lrand48 sequence, so a seeded sequence gives the same dice.
TEST(BettingDecisionTest, RollDiceFollowsTheSeededSequence) {
    // The expected dice are drawn first and the sequence is then seeded again from the start. The
    // two loops cannot be merged, since both draw from the same sequence and would take each
    // other's numbers.
    srand48(1234);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) expected.push_back(BettingPolicy::diceFromDraw(lrand48()));
    seedRandom48(1234);
    for (int i = 0; i < 50; ++i) {
        const int dice = BettingPolicy::rollDice();
        EXPECT_EQ(dice, expected[static_cast<size_t>(i)]) << "draw " << i;
        EXPECT_GE(dice, 0);
        EXPECT_LE(dice, 100);
    }
}

TEST(BettingDecisionTest, PotOdds) {
    // The first argument is divided by the sum of both: 100 / (100 + 300) = 0.25.
    EXPECT_DOUBLE_EQ(BettingPolicy::potOdds(100, 300), 0.25);
    EXPECT_DOUBLE_EQ(BettingPolicy::potOdds(0, 300), 0.0);
    EXPECT_DOUBLE_EQ(BettingPolicy::potOdds(300, 0), 1.0);
    // Both being zero must give 0 and not the NaN of 0 / 0.
    EXPECT_EQ(BettingPolicy::potOdds(0, 0), 0.0);
}

// A seed whose first draw gives these dice: the seat draws exactly one number per decision.
long seedForDice(int dice) {
    // Tries seeds from 1 upwards with no limit, so the dice must be from 0 to 100. Asking for 100
    // would search long, as only 64 of the 2^31 draws give it. The search leaves the shared
    // sequence in use, so the caller has to seed it again.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (BettingPolicy::diceFromDraw(lrand48()) == dice) return seed;
    }
}

// The whole decision through the seat: its strength from the pre-flop table or its
// estimates, the bids and the pot from the game, the dice from the shared sequence.
TEST(BettingDecisionTest, SeatDecidesFromWhatTheGameShows) {
    struct SeatCase {
        std::string name;
        const char* hole;
        const char* board;
        GameState street;
        unsigned long long cash;
        // The opponents only; the seat itself is added when the bet is divided, so 2 here means a
        // division by 3.
        int others;
        unsigned long long maxBid;
        unsigned long long myBid;
        unsigned long long totalPot;
        int dice;
        Action action;
        unsigned long long amount;
    };
    // The two trey-deuce cases facing 400 differ only in the pot. With 1000 in it the odds are 400
    // / 1400 = 0.286, below the strength of 0.317575, so the seat calls; with 500 they are 400 /
    // 900 = 0.444 and it folds.
    const std::vector<SeatCase> cases = {
        // AhAd has strength 0.855001: 10000 x 0.855001 / 3 = 2850 -> 2000.
        {"aces raise the big blind", "Ah Ad", "", PREFLOP, 10000, 2, 100, 0, 150, 71, RAISE, 2100},
        {"aces call the big blind", "Ah Ad", "", PREFLOP, 10000, 2, 100, 0, 150, 70, CALL, 100},
        // 3h2c has strength 0.317575, the weakest.
        {"trey-deuce folds to the big blind", "3h 2c", "", PREFLOP, 10000, 2, 100, 0, 150, 85, FOLD, 0},
        {"trey-deuce checks its option", "3h 2c", "", PREFLOP, 10000, 2, 100, 100, 150, 50, CHECK, 100},
        {"trey-deuce raises its option", "3h 2c", "", PREFLOP, 10000, 2, 100, 100, 150, 96, RAISE, 1100},
        {"trey-deuce calls with the odds", "3h 2c", "", PREFLOP, 10000, 2, 400, 0, 1000, 86, CALL, 400},
        {"trey-deuce folds without the odds", "3h 2c", "", PREFLOP, 10000, 2, 400, 0, 500, 86, FOLD, 0},
        {"short stack calls all in", "Ah Ad", "", PREFLOP, 300, 1, 1000, 0, 1500, 10, ALL_IN, 300},
        // No two cards beat top set on this flop: strength 1, 10000 x 1 / 2 = 5000.
        {"top set bets the flop", "Ah Ad", "As Kc 7d", FLOP, 10000, 1, 0, 0, 300, 61, BET, 5000},
        {"top set checks the flop", "Ah Ad", "As Kc 7d", FLOP, 10000, 1, 0, 0, 300, 60, CHECK, 0},
        {"quads shove the river", "Ah Ad", "As Ac 7c 7d 2s", RIVER, 5000, 1, 0, 0, 300, 41, ALL_IN, 5000},
        // 10123456789 x 0.855001 / 2 = 4327782839 -> 4327782000, beyond a 32-bit bet.
        {"stack beyond 32 bits", "Ah Ad", "", PREFLOP, 10123456789ULL, 1, 100, 100, 150, 61, RAISE, 4327782100ULL},
    };
    for (const SeatCase& c : cases) {
        enginetest::SeatSituation table(c.others, c.cash);
        // An empty board string stands for the pre-flop cases, where the strength comes from the
        // hole cards alone.
        for (int card : enginetest::cards(c.hole)) table.seat->addHoleCard(card);
        table.board = enginetest::mask(c.board);
        table.state = c.street;
        table.maxBid = c.maxBid;
        table.myBid = c.myBid;
        table.totalPot = c.totalPot;
        table.bigBlind = 100;
        table.seat->speed = GAME_SPEED_FAST;
        // Seeded last, right before the turn: any draw in between would use up the number meant
        // for the seat's dice.
        seedRandom48(seedForDice(c.dice));
        Action action = FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        EXPECT_EQ(nameOf(action), std::string(nameOf(c.action))) << c.name;
        EXPECT_EQ(amount, c.amount) << c.name;
    }
}

}  // namespace
}  // namespace poker
