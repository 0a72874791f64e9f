// Speed of the evaluator: random seven-card hands, every seven-card hand, and the computer
// opponents' hand-potential count on a flop.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "handeval/handeval.h"

namespace {

constexpr int RANDOM_HANDS = 10'000'000;
constexpr std::uint64_t SEED = 20240611;

std::vector<StdDeck_CardMask> randomHands(int count, int size) {
    std::mt19937_64 rng(SEED);
    std::vector<StdDeck_CardMask> hands;
    hands.reserve(count);
    std::array<int, handeval::NUM_CARDS> deck{};
    for (int c = 0; c < handeval::NUM_CARDS; ++c) deck[c] = c;
    for (int h = 0; h < count; ++h) {
        StdDeck_CardMask m{};
        for (int i = 0; i < size; ++i) {
            std::uniform_int_distribution<int> pick(i, handeval::NUM_CARDS - 1);
            std::swap(deck[i], deck[pick(rng)]);
            m |= handeval::cardMask(deck[i]);
        }
        hands.push_back(m);
    }
    return hands;
}

void BM_RandomSevenCardHands(benchmark::State& state) {
    static const std::vector<StdDeck_CardMask> hands = randomHands(RANDOM_HANDS, 7);
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (StdDeck_CardMask h : hands) sum += handeval::evaluate(h, 7);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hands.size()));
}
BENCHMARK(BM_RandomSevenCardHands)->Unit(benchmark::kMillisecond);

// Every seven-card hand, each made by adding its last card to a prepared six-card hand.
void BM_EnumerateSevenCardHands(benchmark::State& state) {
    using handeval::PartialHand;
    std::int64_t hands = 0;
    for (auto _ : state) {
        std::uint32_t sum = 0;
        hands = 0;
        for (int a = 0; a < 52; ++a) {
            const PartialHand p1 = PartialHand().plus(a);
            for (int b = a + 1; b < 52; ++b) {
                const PartialHand p2 = p1.plus(b);
                for (int c = b + 1; c < 52; ++c) {
                    const PartialHand p3 = p2.plus(c);
                    for (int d = c + 1; d < 52; ++d) {
                        const PartialHand p4 = p3.plus(d);
                        for (int e = d + 1; e < 52; ++e) {
                            const PartialHand p5 = p4.plus(e);
                            for (int f = e + 1; f < 52; ++f) {
                                const PartialHand p6 = p5.plus(f);
                                for (int g = f + 1; g < 52; ++g) sum += p6.valueWith(g);
                                hands += 51 - f;
                            }
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * hands);
}
BENCHMARK(BM_EnumerateSevenCardHands)->Unit(benchmark::kMillisecond);

// The hand-potential count on a flop: for every opponent pair, every ordered turn and river,
// both seven-card hands valued and compared.
void BM_FlopHandPotential(benchmark::State& state) {
    using handeval::PartialHand;
    const std::array<int, 3> board = {handeval::makeCard(12, 0), handeval::makeCard(7, 1), handeval::makeCard(2, 0)};
    const std::array<int, 2> hole = {handeval::makeCard(11, 0), handeval::makeCard(7, 3)};
    StdDeck_CardMask boardMask{};
    for (int c : board) boardMask |= handeval::cardMask(c);
    StdDeck_CardMask mine = boardMask;
    for (int c : hole) mine |= handeval::cardMask(c);
    const PartialHand hero(mine);
    const std::uint32_t heroNow = hero.value();

    std::int64_t evaluations = 0;
    for (auto _ : state) {
        std::int64_t hp[3][3] = {};
        evaluations = 0;
        for (int b = 51; b >= 1; --b) {
            if (handeval::containsCard(mine, b)) continue;
            for (int a = b - 1; a >= 0; --a) {
                if (handeval::containsCard(mine, a)) continue;
                const PartialHand opp = PartialHand(boardMask).plus(a).plus(b);
                const std::uint32_t oppNow = opp.value();
                const int now = heroNow > oppNow ? 0 : heroNow == oppNow ? 1 : 2;
                const StdDeck_CardMask used = mine | opp.cards();
                std::array<int, 52> rest{};
                int n = 0;
                for (int c = 0; c < 52; ++c) {
                    if (!handeval::containsCard(used, c)) rest[n++] = c;
                }
                for (int i = 0; i < n; ++i) {
                    const PartialHand hero6 = hero.plus(rest[i]);
                    const PartialHand opp6 = opp.plus(rest[i]);
                    for (int j = 0; j < n; ++j) {
                        if (j == i) continue;
                        const std::uint32_t h = hero6.valueWith(rest[j]);
                        const std::uint32_t o = opp6.valueWith(rest[j]);
                        ++hp[now][h > o ? 0 : h == o ? 1 : 2];
                    }
                }
                evaluations += 2 * n * (n - 1);
            }
        }
        benchmark::DoNotOptimize(hp);
    }
    state.SetItemsProcessed(state.iterations() * evaluations);
}
BENCHMARK(BM_FlopHandPotential)->Unit(benchmark::kMillisecond);

}  // namespace
