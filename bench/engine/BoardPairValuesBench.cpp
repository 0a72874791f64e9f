// Valuing every pair of cards on a board, as each street of a hand does once for the table:
// fresh flops, turns and rivers from a fixed seed, so no board comes from the cache and the
// flush boards turn up as often as in play. Also the seat's estimator on such a board.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/BoardPairValues.h"
#include "engine/HandEstimator.h"
#include "handeval/handeval.h"

namespace {

struct Deal {
    StdDeck_CardMask hole;
    StdDeck_CardMask board;
};

// `count` deals of two hole cards and a board of `boardCards` cards; with `oneBoard` every
// deal has the first deal's board.
std::vector<Deal> deals(int boardCards, int count, bool oneBoard) {
    std::mt19937 random(20270101);
    std::vector<Deal> made;
    std::array<int, 52> deck{};
    for (int c = 0; c < 52; ++c) deck[static_cast<size_t>(c)] = c;
    for (int i = 0; i < count; ++i) {
        // With one board, its cards stay at the top of the deck and only the rest is shuffled.
        const auto from = oneBoard && i > 0 ? deck.begin() + boardCards : deck.begin();
        std::shuffle(from, deck.end(), random);
        Deal deal{};
        for (int c = 0; c < boardCards; ++c) deal.board |= handeval::cardMask(deck[static_cast<size_t>(c)]);
        deal.hole = handeval::cardMask(deck[static_cast<size_t>(boardCards)]) |
                    handeval::cardMask(deck[static_cast<size_t>(boardCards + 1)]);
        made.push_back(deal);
    }
    return made;
}

constexpr int kDeals = 256;

void BM_BoardPairValues(benchmark::State& state) {
    const std::vector<Deal> all = deals(static_cast<int>(state.range(0)), kDeals, false);
    size_t next = 0;
    for (auto _ : state) {
        const poker::BoardPairValues values(all[next].board);
        benchmark::DoNotOptimize(values.bandOrderedValues()[0]);
        next = (next + 1) % all.size();
    }
}
BENCHMARK(BM_BoardPairValues)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// The estimator's counts for many hole cards on one board, valued once (from the cache).
void BM_HandEstimatorOnAValuedBoard(benchmark::State& state) {
    const std::vector<Deal> all = deals(static_cast<int>(state.range(0)), kDeals, true);
    size_t next = 0;
    for (auto _ : state) {
        const poker::HandEstimator estimator(all[next].hole, all[next].board);
        benchmark::DoNotOptimize(estimator.handStrength(nullptr));
        next = (next + 1) % all.size();
    }
}
BENCHMARK(BM_HandEstimatorOnAValuedBoard)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
