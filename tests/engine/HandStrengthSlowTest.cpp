// The hand estimates on many random deals against the plain count: every opponent pair with
// the general evaluator and every turn and river in both orders, with random weights (tiny
// ones included, so that the order of the weighted sums matters).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/HandEstimator.h"
#include "handeval/handeval.h"

namespace poker {
namespace {

// Checks HandEstimator against a brute-force count on random deals. deal and randomWeights draw
// the input from one seeded generator, plainStrength and plainPotential evaluate every opponent
// pair directly, and the tests demand exactly equal doubles. Because equality is exact, the order
// in which weights are summed is part of what is tested. The potential tests use far fewer deals
// on the flop, where two cards are still to come and the count is much larger.
std::uint32_t valueOf(StdDeck_CardMask mask) {
    return handeval::evaluate(mask, handeval::numCards(mask));
}

// The result indexes the counters in plainPotential: 0 is ahead, 1 tied, 2 behind, always seen
// from the seat's own side.
int standing(std::uint32_t mine, std::uint32_t theirs) {
    return mine > theirs ? 0 : (mine == theirs ? 1 : 2);
}

double plainStrength(StdDeck_CardMask hole, StdDeck_CardMask board, const std::vector<float>& weights) {
    const StdDeck_CardMask mine = hole | board;
    const std::uint32_t me = valueOf(mine);
    double ahead = 0.0;
    double tied = 0.0;
    int count = 0;
    // The visiting order fixes the rounding of the floating-point sums below. Changing it can
    // alter the last bits and break the exact comparison.
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            if (handeval::containsCard(mine, low) || handeval::containsCard(mine, high)) continue;
            const std::uint32_t them = valueOf(handeval::cardMask(low) | handeval::cardMask(high) | board);
            // A pair's weight lives only at low * 52 + high with low < high, so cards 3 and 10 use
            // slot 166; the mirrored slot is not read.
            const double w = weights[static_cast<size_t>(low * 52 + high)];
            if (me > them) ahead += w;
            if (me == them) tied += w;
            ++count;
        }
    }
    // The divisor is the number of pairs, not the sum of their weights, so low weights pull the
    // result down: beating all pairs at weight 0.5 gives 0.5.
    return (ahead + tied / 2) / count;
}

void plainPotential(StdDeck_CardMask hole, StdDeck_CardMask board, int toCome, double& positive, double& negative) {
    const StdDeck_CardMask mine = hole | board;
    const std::uint32_t me = valueOf(mine);
    // The row is the standing on the present board, the column the standing once all cards are
    // out.
    long long hp[3][3] = {};
    long long total[3] = {};
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            if (handeval::containsCard(mine, low) || handeval::containsCard(mine, high)) continue;
            const StdDeck_CardMask pair = handeval::cardMask(low) | handeval::cardMask(high);
            const int now = standing(me, valueOf(pair | board));
            const StdDeck_CardMask used = mine | pair;
            for (int t = 0; t < 52; ++t) {
                if (handeval::containsCard(used, t)) continue;
                if (toCome == 1) {
                    const StdDeck_CardMask more = handeval::cardMask(t);
                    ++hp[now][standing(valueOf(hole | board | more), valueOf(pair | board | more))];
                    ++total[now];
                    continue;
                }
                // Turn and river are drawn in order, so each two-card runout is counted twice, 45
                // * 44 = 1980 per pair. Numerator and denominator double alike, which leaves the
                // ratio unchanged.
                for (int r = 0; r < 52; ++r) {
                    if (r == t || handeval::containsCard(used, r)) continue;
                    const StdDeck_CardMask more = handeval::cardMask(t) | handeval::cardMask(r);
                    ++hp[now][standing(valueOf(hole | board | more), valueOf(pair | board | more))];
                    ++total[now];
                }
            }
        }
    }
    // Ties count half. A pair adds 44 or 1980 runouts to its row, so half of total[1] is whole and
    // the cast drops nothing.
    const int dP = static_cast<int>(total[2] + total[1] * 0.5);
    positive = dP == 0 ? 0.0 : (hp[2][0] + hp[2][1] * 0.5 + hp[1][0] * 0.5) / dP;
    const int dN = static_cast<int>(total[0] + total[1] * 0.5);
    negative = dN == 0 ? 0.0 : (hp[0][2] + hp[1][2] * 0.5 + hp[0][1] * 0.5) / dN;
}

struct Deal {
    StdDeck_CardMask hole;
    StdDeck_CardMask board;
};

Deal deal(std::mt19937& random, int boardCards) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    std::shuffle(deck.begin(), deck.end(), random);
    Deal d;
    d.hole = handeval::cardMask(deck[0]) | handeval::cardMask(deck[1]);
    // Board cards come from deck positions 2 onwards, so they can't repeat a hole card. The board
    // has to start out as an empty mask.
    for (int i = 0; i < boardCards; ++i) d.board |= handeval::cardMask(deck[static_cast<size_t>(2 + i)]);
    return d;
}

std::vector<float> randomWeights(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> w(52 * 52);
    for (float& x : w) {
        x = unit(random);
        if (x < 0.2f) x *= 1e-7f;  // residues like those of repeated single-precision steps
    }
    return w;
}

TEST(HandStrengthSlowTest, StrengthOnRandomDeals) {
    std::mt19937 random(2024);
    for (int i = 0; i < 300; ++i) {
        // Cycles through flop, turn and river boards: 3, 4 and 5 cards, 100 deals of each.
        const int boardCards = 3 + i % 3;
        const Deal d = deal(random, boardCards);
        const std::vector<float> w = randomWeights(random);
        const HandEstimator estimator(d.hole, d.board);
        ASSERT_EQ(estimator.handStrength(w.data()), plainStrength(d.hole, d.board, w)) << "deal " << i;
    }
}

TEST(HandStrengthSlowTest, PotentialOnRandomTurns) {
    std::mt19937 random(77);
    for (int i = 0; i < 200; ++i) {
        const Deal d = deal(random, 4);
        double positive = 0.0, negative = 0.0, refPositive = 0.0, refNegative = 0.0;
        HandEstimator(d.hole, d.board).handPotential(TURN, positive, negative);
        plainPotential(d.hole, d.board, 1, refPositive, refNegative);
        ASSERT_EQ(positive, refPositive) << "deal " << i;
        ASSERT_EQ(negative, refNegative) << "deal " << i;
    }
}

TEST(HandStrengthSlowTest, PotentialOnRandomFlops) {
    std::mt19937 random(5);
    for (int i = 0; i < 40; ++i) {
        const Deal d = deal(random, 3);
        double positive = 0.0, negative = 0.0, refPositive = 0.0, refNegative = 0.0;
        HandEstimator(d.hole, d.board).handPotential(FLOP, positive, negative);
        plainPotential(d.hole, d.board, 2, refPositive, refNegative);
        ASSERT_EQ(positive, refPositive) << "deal " << i;
        ASSERT_EQ(negative, refNegative) << "deal " << i;
    }
}

}  // namespace
}  // namespace poker
