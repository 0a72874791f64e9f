// The estimates of a computer seat on the flop and the turn: strength (one pass over the
// opponent pairs) and hand potential (every completion of the board).

#include <benchmark/benchmark.h>

#include "engine/HandEstimator.h"
#include "engine/OpponentModel.h"
#include "handeval/handeval.h"

namespace {

using poker::HandEstimator;

StdDeck_CardMask maskOf(std::initializer_list<int> cards) {
    StdDeck_CardMask mask;
    for (int c : cards) mask |= handeval::cardMask(c);
    return mask;
}

// Jc Td on 9h 8c 2d (and 3s on the turn): a draw with many completions that change places.
const StdDeck_CardMask kHole = maskOf({2 * 13 + 9, 1 * 13 + 8});
const StdDeck_CardMask kFlop = maskOf({0 * 13 + 7, 2 * 13 + 6, 1 * 13 + 0});
const StdDeck_CardMask kTurn = kFlop | handeval::cardMask(3 * 13 + 1);

void BM_HandStrengthFlop(benchmark::State& state) {
    std::vector<float> weights = poker::OpponentModel::initialWeights();
    poker::OpponentModel::applyAction(weights, poker::RAISE);
    for (auto _ : state) {
        const HandEstimator estimator(kHole, kFlop);
        benchmark::DoNotOptimize(estimator.handStrength(weights.data()));
    }
}
BENCHMARK(BM_HandStrengthFlop)->Unit(benchmark::kMicrosecond);

void BM_HandPotentialFlop(benchmark::State& state) {
    for (auto _ : state) {
        double positive = 0.0;
        double negative = 0.0;
        HandEstimator(kHole, kFlop).handPotential(poker::FLOP, positive, negative);
        benchmark::DoNotOptimize(positive);
        benchmark::DoNotOptimize(negative);
    }
}
BENCHMARK(BM_HandPotentialFlop)->Unit(benchmark::kMillisecond);

void BM_HandPotentialTurn(benchmark::State& state) {
    for (auto _ : state) {
        double positive = 0.0;
        double negative = 0.0;
        HandEstimator(kHole, kTurn).handPotential(poker::TURN, positive, negative);
        benchmark::DoNotOptimize(positive);
        benchmark::DoNotOptimize(negative);
    }
}
BENCHMARK(BM_HandPotentialTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
