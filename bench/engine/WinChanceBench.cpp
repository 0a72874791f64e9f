// One estimate of the chance to win as the table's line makes it (5000 random deals), for
// the hand the line sees most: two cards before the flop, and on the flop, against one to
// eight opponents. The line's estimate runs off the main thread; this says how long the
// figure takes to come.

#include <benchmark/benchmark.h>

#include "engine/WinChance.h"

namespace {

poker::WinChanceQuery query(std::vector<int> board, int opponents) {
    poker::WinChanceQuery q;
    q.hole[0] = 3 * 13 + 12;  // As
    q.hole[1] = 0 * 13 + 11;  // Kh
    q.board = std::move(board);
    q.opponents = opponents;
    q.deals = poker::kWinChanceDeals;
    q.seed = poker::seedOf(q);
    return q;
}

void BM_WinChancePreflop(benchmark::State& state) {
    const poker::WinChanceQuery q = query({}, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(poker::estimateWinChance(q));
    state.SetItemsProcessed(state.iterations() * q.deals);
}
BENCHMARK(BM_WinChancePreflop)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_WinChanceFlop(benchmark::State& state) {
    // Qh 7h 2c
    const poker::WinChanceQuery q = query({0 * 13 + 10, 0 * 13 + 5, 2 * 13 + 0}, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(poker::estimateWinChance(q));
    state.SetItemsProcessed(state.iterations() * q.deals);
}
BENCHMARK(BM_WinChanceFlop)->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
