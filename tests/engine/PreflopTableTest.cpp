// The pre-flop table: its order, its invariants, the four rows the game has always shown,
// the lookup, and a few rows recomputed by random sampling.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/PreflopTable.h"
#include "handeval/handeval.h"

namespace poker {
namespace {

// Cards are numbered 0 to 51 in runs of thirteen, from deuce to ace, with the suits in the order
// hearts, diamonds, clubs, spades. So 12 is the ace of hearts, 13 the deuce of diamonds and 48 =
// 39 + 9 the jack of spades.
StdDeck_CardMask maskOf(std::initializer_list<int> list) {
    StdDeck_CardMask mask;
    for (int c : list) mask |= handeval::cardMask(c);
    return mask;
}

// Expects the lower index first, as the entries store it. The pairs are AhAd, KsAs, 2h3h and 3h2c.
bool isFixedRow(int low, int high) {
    return (low == 12 && high == 25) || (low == 50 && high == 51) || (low == 0 && high == 1) ||
           (low == 1 && high == 26);
}

// Position 0 holds (50, 51), position 1 holds (49, 51), and the 51 pairs with the top card end at
// position 50, so (49, 50) comes at 51. The loop walks this order beside a running index and also
// checks that indexOf gives the same answer with its arguments swapped.
TEST(PreflopTableTest, EntriesRunByHigherThenLowerCardDownwards) {
    EXPECT_EQ(PreflopTable::entry(0).low, 50);
    EXPECT_EQ(PreflopTable::entry(0).high, 51);
    EXPECT_EQ(PreflopTable::entry(PreflopTable::kEntryCount - 1).low, 0);
    EXPECT_EQ(PreflopTable::entry(PreflopTable::kEntryCount - 1).high, 1);
    int index = 0;
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low, ++index) {
            ASSERT_EQ(PreflopTable::entry(index).low, low) << index;
            ASSERT_EQ(PreflopTable::entry(index).high, high) << index;
            ASSERT_EQ(PreflopTable::indexOf(low, high), index);
            ASSERT_EQ(PreflopTable::indexOf(high, low), index);
        }
    }
    // Ties the table's size to the number of pairs walked, 52 x 51 / 2 = 1326, so there is neither
    // a gap nor a spare row.
    EXPECT_EQ(index, PreflopTable::kEntryCount);
}

TEST(PreflopTableTest, ChancesAddUpAndStrengthIsWinPlusHalfTheTies) {
    for (int i = 0; i < PreflopTable::kEntryCount; ++i) {
        const PreflopTable::Entry& e = PreflopTable::entry(i);
        // The four sampled rows are printed with six digits.
        const double tolerance = isFixedRow(e.low, e.high) ? 1e-6 : 1e-12;
        EXPECT_NEAR(e.win + e.lose + e.tie, 1.0, tolerance) << e.low << "," << e.high;
        EXPECT_NEAR(e.strength, e.win + e.tie / 2, tolerance) << e.low << "," << e.high;
        EXPECT_GT(e.win, 0.0);
        EXPECT_GT(e.lose, 0.0);
        EXPECT_GT(e.tie, 0.0);
    }
}

// Compared with exact equality, so these literals must match the table digit for digit;
// recomputing one of the four rows more precisely would fail here.
TEST(PreflopTableTest, TellingRowsHoldTheGamesFigures) {
    struct Row {
        int a;
        int b;
        HoleChance chance;
    };
    const std::vector<Row> rows = {
        {12, 25, {0.852572, 0.14257, 0.00485824, 0.855001}},
        {50, 51, {0.654282, 0.337967, 0.0077504, 0.658158}},
        {0, 1, {0.333854, 0.59723, 0.0689166, 0.368312}},
        {1, 26, {0.285992, 0.650842, 0.0631664, 0.317575}},
    };
    for (const Row& row : rows) {
        const HoleChance c = PreflopTable::getHoleChancePreflop(maskOf({row.a, row.b}));
        EXPECT_EQ(c.win, row.chance.win) << row.a << "," << row.b;
        EXPECT_EQ(c.lose, row.chance.lose) << row.a << "," << row.b;
        EXPECT_EQ(c.tie, row.chance.tie) << row.a << "," << row.b;
        EXPECT_EQ(c.strength, row.chance.strength) << row.a << "," << row.b;
    }
}

// Both searches start from entry 0 and move only on a strict improvement, so the first of several
// equal rows would be kept.
TEST(PreflopTableTest, AcesOfHeartsAndDiamondsAreTheStrongestAndTreyDeuceOffsuitTheWeakest) {
    int strongest = 0;
    int weakest = 0;
    for (int i = 1; i < PreflopTable::kEntryCount; ++i) {
        if (PreflopTable::entry(i).strength > PreflopTable::entry(strongest).strength) strongest = i;
        if (PreflopTable::entry(i).strength < PreflopTable::entry(weakest).strength) weakest = i;
    }
    EXPECT_EQ(PreflopTable::entry(strongest).low, 12);
    EXPECT_EQ(PreflopTable::entry(strongest).high, 25);
    EXPECT_EQ(PreflopTable::entry(weakest).low, 1);
    EXPECT_EQ(PreflopTable::entry(weakest).high, 26);
}

// The counted rows are exact, so suit variants of one starting hand carry the same figures.
TEST(PreflopTableTest, SuitVariantsOfCountedRowsAreEqual) {
    // Goes through indexOf, so a pair may be written in either order, as {39, 1} and {31, 0} are
    // below.
    const auto chance = [](int a, int b) { return PreflopTable::entry(PreflopTable::indexOf(a, b)); };
    const std::vector<std::vector<std::pair<int, int>>> variants = {
        {{38, 51}, {25, 51}, {12, 38}, {25, 38}, {12, 51}},  // pairs of aces (AhAd is fixed)
        {{24, 25}, {11, 12}, {37, 38}},                     // ace-king suited (KsAs is fixed)
        {{0, 14}, {13, 27}, {26, 40}, {39, 1}},              // trey-deuce offsuit (3h2c is fixed)
        {{5, 13}, {18, 39}, {31, 0}},                        // seven-deuce offsuit
    };
    for (const auto& group : variants) {
        const PreflopTable::Entry& first = chance(group[0].first, group[0].second);
        for (const auto& [a, b] : group) {
            const PreflopTable::Entry& e = chance(a, b);
            EXPECT_EQ(e.win, first.win) << a << "," << b;
            EXPECT_EQ(e.tie, first.tie) << a << "," << b;
            EXPECT_EQ(e.strength, first.strength) << a << "," << b;
        }
    }
}

TEST(PreflopTableTest, LookupTakesTheFirstEntryInsideTheCards) {
    const HoleChance acesRow = PreflopTable::getHoleChancePreflop(maskOf({12, 25}));
    // Seven cards: the two highest indices, 25 and 12 here, make the first entry inside.
    const HoleChance seven = PreflopTable::getHoleChancePreflop(maskOf({12, 25, 0, 3, 7, 9, 11}));
    EXPECT_EQ(seven.strength, acesRow.strength);
    // Card 40 is the trey of spades and has the highest index, so the lookup settles on (25, 40)
    // and passes over the pair of aces. The choice follows card numbers, not the best hand.
    const HoleChance withSpade = PreflopTable::getHoleChancePreflop(maskOf({12, 25, 40}));
    EXPECT_EQ(withSpade.strength, PreflopTable::entry(PreflopTable::indexOf(25, 40)).strength);
    // The strength alone comes from the same entry.
    EXPECT_EQ(PreflopTable::strengthPreflop(maskOf({12, 25, 0, 3, 7, 9, 11})), acesRow.strength);
    EXPECT_EQ(PreflopTable::strengthPreflop(maskOf({12, 25, 40})), withSpade.strength);

    // With fewer than two cards no entry fits inside the mask, and both lookups answer with zeros.
    for (const StdDeck_CardMask none : {StdDeck_CardMask{}, maskOf({51})}) {
        const HoleChance c = PreflopTable::getHoleChancePreflop(none);
        EXPECT_EQ(c.win, 0.0);
        EXPECT_EQ(c.lose, 0.0);
        EXPECT_EQ(c.tie, 0.0);
        EXPECT_EQ(c.strength, 0.0);
        EXPECT_EQ(PreflopTable::strengthPreflop(none), 0.0);
    }
    // Runs through all 1326 two-card hands, so each has a row with a positive strength and the
    // three ways of asking for it agree.
    for (int a = 0; a < 52; ++a) {
        for (int b = a + 1; b < 52; ++b) {
            const HoleChance c = PreflopTable::getHoleChancePreflop(maskOf({a, b}));
            ASSERT_GT(c.strength, 0.0) << a << "," << b;
            ASSERT_EQ(c.strength, PreflopTable::strengthOf(b, a));
            ASSERT_EQ(PreflopTable::strengthPreflop(maskOf({a, b})), c.strength) << a << "," << b;
        }
    }
}

// Random deals of one opponent pair and a board against the row's two cards.
struct SampledChance {
    double win;
    double lose;
    double tie;
};

SampledChance sample(int a, int b, int deals, unsigned seed) {
    std::vector<int> rest;
    for (int c = 0; c < 52; ++c) {
        if (c != a && c != b) rest.push_back(c);
    }
    std::mt19937 random(seed);
    const StdDeck_CardMask mine = maskOf({a, b});
    long long wins = 0;
    long long ties = 0;
    for (int d = 0; d < deals; ++d) {
        // Seven distinct cards of the fifty: a partial shuffle.
        for (int i = 0; i < 7; ++i) {
            // Draws from position i onwards, so a card already placed cannot be picked again. The
            // deck is not put back in order between deals; a shuffle from any starting arrangement
            // is just as random.
            std::uniform_int_distribution<int> pick(i, static_cast<int>(rest.size()) - 1);
            std::swap(rest[static_cast<size_t>(i)], rest[static_cast<size_t>(pick(random))]);
        }
        const StdDeck_CardMask board = maskOf({rest[0], rest[1], rest[2], rest[3], rest[4]});
        const StdDeck_CardMask theirs = maskOf({rest[5], rest[6]});
        const std::uint32_t me = handeval::evaluate(mine | board, 7);
        const std::uint32_t them = handeval::evaluate(theirs | board, 7);
        // A comparison adds 1 or 0. Losses are not counted but come out below as the deals that
        // were neither won nor tied.
        wins += me > them;
        ties += me == them;
    }
    const double n = deals;
    return {wins / n, (deals - wins - ties) / n, ties / n};
}

TEST(PreflopTableTest, CountedRowsAgreeWithRandomDeals) {
    // Only the presence of the variable matters, not its value. A tenth of the deals makes the
    // tolerance below about three times wider, so the check stays fair.
    const int deals = std::getenv("NINESEATS_SANITIZED") ? 40000 : 400000;
    const std::vector<std::pair<int, int>> rows = {
        {38, 51},  // AcAs
        {37, 38},  // KcAc
        {0, 14},   // 2h3d
        {5, 13},   // 7h2d
        {47, 48},  // TsJs
        {8, 21},   // TT
    };
    // Each row gets its own fixed seed, so a failure comes back on the next run instead of
    // depending on chance.
    unsigned seed = 1;
    for (const auto& [a, b] : rows) {
        const PreflopTable::Entry& e = PreflopTable::entry(PreflopTable::indexOf(a, b));
        const SampledChance s = sample(a, b, deals, seed++);
        // Five standard errors of a sampled share.
        const auto tolerance = [deals](double p) { return 5.0 * std::sqrt(p * (1.0 - p) / deals) + 1e-4; };
        EXPECT_NEAR(s.win, e.win, tolerance(e.win)) << a << "," << b;
        EXPECT_NEAR(s.lose, e.lose, tolerance(e.lose)) << a << "," << b;
        EXPECT_NEAR(s.tie, e.tie, tolerance(e.tie)) << a << "," << b;
    }
}

}  // namespace
}  // namespace poker
