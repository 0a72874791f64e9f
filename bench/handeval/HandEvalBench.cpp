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
// both seven-card hands valued and compared (1,081 pairs x 1,980 completions x 2 values).
struct Flop {
    StdDeck_CardMask board{};
    StdDeck_CardMask mine{};  // board and hole cards
    std::vector<std::array<int, 2>> opponents;

    Flop() {
        // A two-heart flop, so that flush draws take their share of the work.
        for (int c : {handeval::makeCard(12, 0), handeval::makeCard(7, 1), handeval::makeCard(2, 0)}) {
            board |= handeval::cardMask(c);
        }
        mine = board | handeval::cardMask(handeval::makeCard(11, 0)) | handeval::cardMask(handeval::makeCard(7, 3));
        for (int b = 51; b >= 1; --b) {
            for (int a = b - 1; a >= 0; --a) {
                if (!handeval::containsCard(mine, a) && !handeval::containsCard(mine, b)) opponents.push_back({a, b});
            }
        }
    }

    // The cards outside `used`, in index order.
    static int rest(StdDeck_CardMask used, std::array<int, 52>& out) {
        int n = 0;
        for (int c = 0; c < 52; ++c) {
            if (!handeval::containsCard(used, c)) out[n++] = c;
        }
        return n;
    }
};

struct Counts {
    std::int64_t hp[3][3] = {};
    std::int64_t values = 0;

    // One opponent pair: `ahead` and `behind` over `completions` turn-and-river completions.
    void add(int now, std::int64_t ahead, std::int64_t behind, std::int64_t completions) {
        hp[now][0] += ahead;
        hp[now][1] += completions - ahead - behind;
        hp[now][2] += behind;
        values += 2 * completions;
    }

    // The positive and negative potentials made of the counts (index 0 ahead, 1 tied, 2 behind),
    // shown beside the timings so that the variants can be seen to agree.
    void report(benchmark::State& state) const {
        std::int64_t total[3] = {};
        for (int i = 0; i < 3; ++i) total[i] = hp[i][0] + hp[i][1] + hp[i][2];
        const auto dP = static_cast<std::int64_t>(total[2] + total[1] * 0.5);
        const auto dN = static_cast<std::int64_t>(total[0] + total[1] * 0.5);
        state.counters["positive"] = dP == 0 ? 0.0 : (hp[2][0] + hp[2][1] * 0.5 + hp[1][0] * 0.5) / dP;
        state.counters["negative"] = dN == 0 ? 0.0 : (hp[0][2] + hp[1][2] * 0.5 + hp[0][1] * 0.5) / dN;
    }
};

int compare(std::uint32_t mine, std::uint32_t theirs) { return mine > theirs ? 0 : mine == theirs ? 1 : 2; }

// Both hands of every completion through PartialHand::valueWith. Ahead and behind are counted in
// registers: incrementing hp[now][...] in memory would chain every comparison to the previous
// one through store forwarding.
void BM_FlopHandPotential(benchmark::State& state) {
    using handeval::PartialHand;
    const Flop flop;
    const PartialHand hero(flop.mine);
    const std::uint32_t heroNow = hero.value();
    Counts counts;
    for (auto _ : state) {
        counts = Counts{};
        for (const auto& pair : flop.opponents) {
            const PartialHand opp = PartialHand(flop.board).plus(pair[0]).plus(pair[1]);
            std::array<int, 52> rest{};
            const int n = Flop::rest(flop.mine | opp.cards(), rest);
            std::int64_t ahead = 0;
            std::int64_t behind = 0;
            for (int i = 0; i < n; ++i) {
                const PartialHand hero6 = hero.plus(rest[i]);
                const PartialHand opp6 = opp.plus(rest[i]);
                const auto count = [&](int j) {
                    const std::uint32_t h = hero6.valueWith(rest[j]);
                    const std::uint32_t o = opp6.valueWith(rest[j]);
                    ahead += h > o;
                    behind += h < o;
                };
                for (int j = 0; j < i; ++j) count(j);
                for (int j = i + 1; j < n; ++j) count(j);
            }
            counts.add(compare(heroNow, opp.value()), ahead, behind, n * (n - 1));
        }
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations() * counts.values);
    counts.report(state);
}
BENCHMARK(BM_FlopHandPotential)->Unit(benchmark::kMillisecond);

// The same count with prepared hands: the hero's values with every turn and river are prepared
// once per flop, the opponent's once per pair and turn, as NextCardValues.
void BM_FlopHandPotentialPrepared(benchmark::State& state) {
    using handeval::NextCardValues;
    using handeval::PartialHand;
    const Flop flop;
    const PartialHand hero(flop.mine);
    const std::uint32_t heroNow = hero.value();
    Counts counts;
    for (auto _ : state) {
        counts = Counts{};
        std::vector<NextCardValues> heroNext;
        heroNext.reserve(52);
        for (int t = 0; t < 52; ++t) heroNext.emplace_back(handeval::containsCard(flop.mine, t) ? hero : hero.plus(t));
        for (const auto& pair : flop.opponents) {
            const PartialHand opp = PartialHand(flop.board).plus(pair[0]).plus(pair[1]);
            std::array<int, 52> rest{};
            const int n = Flop::rest(flop.mine | opp.cards(), rest);
            std::int64_t ahead = 0;
            std::int64_t behind = 0;
            for (int i = 0; i < n; ++i) {
                const NextCardValues& hero6 = heroNext[rest[i]];
                const NextCardValues opp6(opp.plus(rest[i]));
                const auto count = [&](int j) {
                    const std::uint32_t h = hero6[rest[j]];
                    const std::uint32_t o = opp6[rest[j]];
                    ahead += h > o;
                    behind += h < o;
                };
                for (int j = 0; j < i; ++j) count(j);
                for (int j = i + 1; j < n; ++j) count(j);
            }
            counts.add(compare(heroNow, opp.value()), ahead, behind, n * (n - 1));
        }
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations() * counts.values);
    counts.report(state);
}
BENCHMARK(BM_FlopHandPotentialPrepared)->Unit(benchmark::kMillisecond);

}  // namespace
