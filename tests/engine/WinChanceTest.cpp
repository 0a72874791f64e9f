#include "engine/WinChance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Cards.h"
#include "handeval/handeval.h"

namespace {

using enginetest::cards;
using poker::WinChanceQuery;

WinChanceQuery query(const std::string& hole, const std::string& board, int opponents, int deals, std::uint64_t seed = 7) {
    WinChanceQuery q;
    const std::vector<int> h = cards(hole);
    q.hole[0] = h.at(0);
    q.hole[1] = h.at(1);
    q.board = cards(board);
    q.opponents = opponents;
    q.deals = deals;
    q.seed = seed;
    return q;
}

// The exact share of the pot, by walking every opponent hand (one or two opponents) and
// every completion of the board: a check that does not sample.
double exactShare(const WinChanceQuery& q) {
    StdDeck_CardMask known = handeval::cardMask(q.hole[0]) | handeval::cardMask(q.hole[1]);
    StdDeck_CardMask board{};
    for (int c : q.board) {
        known |= handeval::cardMask(c);
        board |= handeval::cardMask(c);
    }
    std::vector<int> rest;
    for (int c = 0; c < handeval::NUM_CARDS; ++c)
        if (!handeval::containsCard(known, c)) rest.push_back(c);
    const StdDeck_CardMask hole = handeval::cardMask(q.hole[0]) | handeval::cardMask(q.hole[1]);
    const std::size_t toCome = 5 - q.board.size();
    double share = 0.0;
    double deals = 0.0;
    // Every completion of the board (up to two cards here), then every opponent holding.
    std::vector<StdDeck_CardMask> completions;
    if (toCome == 0) completions.push_back(board);
    for (std::size_t i = 0; toCome >= 1 && i < rest.size(); ++i) {
        if (toCome == 1) {
            completions.push_back(board | handeval::cardMask(rest[i]));
            continue;
        }
        for (std::size_t j = i + 1; j < rest.size(); ++j)
            completions.push_back(board | handeval::cardMask(rest[i]) | handeval::cardMask(rest[j]));
    }
    for (const StdDeck_CardMask full : completions) {
        const std::uint32_t mine = handeval::evaluate(full | hole, 7);
        std::vector<StdDeck_CardMask> pairs;
        for (std::size_t i = 0; i < rest.size(); ++i)
            for (std::size_t j = i + 1; j < rest.size(); ++j) {
                const StdDeck_CardMask pair = handeval::cardMask(rest[i]) | handeval::cardMask(rest[j]);
                if ((pair & full).isEmpty()) pairs.push_back(pair);
            }
        for (std::size_t a = 0; a < pairs.size(); ++a) {
            if (q.opponents == 1) {
                const std::uint32_t theirs = handeval::evaluate(full | pairs[a], 7);
                share += theirs < mine ? 1.0 : theirs == mine ? 0.5 : 0.0;
                deals += 1;
                continue;
            }
            for (std::size_t b = a + 1; b < pairs.size(); ++b) {
                if (!(pairs[a] & pairs[b]).isEmpty()) continue;
                const std::uint32_t v1 = handeval::evaluate(full | pairs[a], 7);
                const std::uint32_t v2 = handeval::evaluate(full | pairs[b], 7);
                if (v1 > mine || v2 > mine) {
                    deals += 1;
                    continue;
                }
                share += 1.0 / (1 + (v1 == mine) + (v2 == mine));
                deals += 1;
            }
        }
    }
    return share / deals;
}

// Four standard errors of a mean of `deals` draws around `p`, and a little for rounding.
double tolerance(double p, int deals) { return 4.0 * std::sqrt(p * (1.0 - p) / deals) + 1e-9; }

TEST(WinChanceTest, EstimatesLandWithinTheirSamplingErrorOfTheExactShare) {
    struct Case {
        const char* hole;
        const char* board;
        int opponents;
    };
    const Case cases[] = {
        {"Ah Kh", "Qh 7h 2c 9d", 1},   // the nut flush draw on the turn
        {"Jc Td", "9h 8c 2d 3s", 1},   // an open-ended straight draw
        {"7s 7d", "Ac Kd 4h 4c", 1},   // a small pair under two overcards
        {"Ad 2s", "Kh Qh Jh Th", 1},   // the board's straight, a flush possible
        {"Qs Qc", "Kd 8s 3h", 1},      // the flop, two cards to come
        {"5h 4h", "Ah Kh 9c 2h 7d", 2}, // a made flush on the river, two opponents
        {"8d 8c", "Ts 9s 2d 2c Kh", 2}, // a counterfeited pair on the river
    };
    constexpr int kDeals = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hole) + " on " + c.board + " vs " + std::to_string(c.opponents));
        const WinChanceQuery q = query(c.hole, c.board, c.opponents, kDeals);
        const double exact = exactShare(q);
        const std::optional<double> estimate = poker::estimateWinChance(q);
        ASSERT_TRUE(estimate.has_value());
        EXPECT_NEAR(*estimate, exact, tolerance(exact, kDeals)) << "exact " << exact;
    }
}

// Figures every player knows, and hands whose outcome is certain.
TEST(WinChanceTest, KnownFiguresAndCertainOutcomes) {
    struct Case {
        const char* name;
        WinChanceQuery q;
        double expected;
        bool exact;  // no sampling error: every deal ends the same
    };
    constexpr int kDeals = 20000;
    const Case cases[] = {
        // Aces against one random hand before the flop: 85.2% of the pot.
        {"aces before the flop", query("As Ah", "", 1, kDeals), 0.852, false},
        // Kings before the flop: 82.4%.
        {"kings before the flop", query("Ks Kh", "", 1, kDeals), 0.824, false},
        // The royal flush made on the river: nobody can tie it.
        {"a royal flush of its own", query("As Ks", "Qs Js Ts 2h 3d", 3, 500), 1.0, true},
        // Four aces on a board with no other pair and no three of a suit: nothing beats or
        // ties them.
        {"four aces, no straight flush possible", query("Ac Ad", "Ah As 7c 2d 9h", 8, 500), 1.0, true},
        // The board's royal flush is everybody's hand: the pot is split three ways.
        {"the board plays, three ways", query("2c 3d", "As Ks Qs Js Ts", 2, 500), 1.0 / 3.0, true},
        // Nobody left to beat.
        {"no opponents", query("7c 2d", "", 0, 500), 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> estimate = poker::estimateWinChance(c.q);
        ASSERT_TRUE(estimate.has_value());
        if (c.exact) {
            EXPECT_NEAR(*estimate, c.expected, 1e-12);
        } else {
            EXPECT_NEAR(*estimate, c.expected, tolerance(c.expected, c.q.deals) + 0.002);
        }
    }
}

TEST(WinChanceTest, MoreOpponentsLowerTheShare) {
    double last = 1.0;
    for (int opponents = 1; opponents <= 8; ++opponents) {
        SCOPED_TRACE(opponents);
        const std::optional<double> estimate = poker::estimateWinChance(query("Qd Jd", "", opponents, 10000));
        ASSERT_TRUE(estimate.has_value());
        EXPECT_LT(*estimate, last);
        last = *estimate;
    }
}

TEST(WinChanceTest, TheSameSeedGivesTheSameFigureAndAnotherSeedAnother) {
    const WinChanceQuery q = query("Th 9h", "8h 2c Kd", 3, 3000, 42);
    const std::optional<double> first = poker::estimateWinChance(q);
    const std::optional<double> again = poker::estimateWinChance(q);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(*first, *again);
    WinChanceQuery other = q;
    other.seed = 43;
    EXPECT_NE(*poker::estimateWinChance(other), *first);
    // The seed of a situation depends on its cards and its opponents only.
    WinChanceQuery moreDeals = q;
    moreDeals.deals = 10;
    EXPECT_EQ(poker::seedOf(moreDeals), poker::seedOf(q));
    for (WinChanceQuery changed : {query("Th 9h", "8h 2c Kd", 2, 3000), query("Th 9s", "8h 2c Kd", 3, 3000),
                                   query("Th 9h", "8h 2c Kd 5s", 3, 3000), query("9h Th", "8h 2c Kd", 3, 3000)})
        EXPECT_NE(poker::seedOf(changed), poker::seedOf(q));
}

TEST(WinChanceTest, AQueryThatIsNotAHandGivesNoFigure) {
    struct Case {
        const char* name;
        WinChanceQuery q;
    };
    WinChanceQuery outside = query("Ah Kh", "", 1, 100);
    outside.hole[1] = 52;
    WinChanceQuery negative = query("Ah Kh", "", 1, 100);
    negative.hole[0] = -1;
    WinChanceQuery badBoard = query("Ah Kh", "", 1, 100);
    badBoard.board = {0, 1, 60};
    const Case cases[] = {
        {"a card outside the deck", outside},
        {"no card", negative},
        {"a board card outside the deck", badBoard},
        {"the same card twice in the hole", query("Ah Ah", "", 1, 100)},
        {"a hole card on the board", query("Ah Kh", "Ah 2c 3d", 1, 100)},
        {"a board of two", query("Ah Kh", "2c 3d", 1, 100)},
        {"a board of six", query("Ah Kh", "2c 3d 4s 5s 6s 7s", 1, 100)},
        {"nine opponents", query("Ah Kh", "", 9, 100)},
        {"negative opponents", query("Ah Kh", "", -1, 100)},
        {"no deals", query("Ah Kh", "", 1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(poker::estimateWinChance(c.q).has_value());
    }
}

TEST(WinChanceTest, ACancelledEstimateGivesNoFigure) {
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(poker::estimateWinChance(query("Ah Kh", "", 8, 100000), &cancel).has_value());
    cancel = false;
    EXPECT_TRUE(poker::estimateWinChance(query("Ah Kh", "", 8, 1000), &cancel).has_value());
}

}  // namespace
