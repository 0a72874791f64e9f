// A computer seat's whole turn with a playing style other than Classic, on a flop at a
// full table with eight opponents in the model: the effective strength, the draw count,
// the position and the styled decision, as the seat's turn thread runs them. The decision
// budget is the hand-potential estimate's 3 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FlopTable.h"
#include "engine/Player.h"
#include "engine/PlayingStyle.h"

namespace {

using bench_support::FlopTable;
using poker::Player;

void BM_StyledTurnNormalFlop(benchmark::State& state) {
    FlopTable table;
    table.seat->style = poker::PlayingStyles::find("tag");
    table.seat->speed = GAME_SPEED_NORMAL;
    for (auto _ : state) {
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_StyledTurnNormalFlop)->Unit(benchmark::kMicrosecond);

void BM_StyledTurnSlowFlop(benchmark::State& state) {
    FlopTable table;
    table.seat->style = poker::PlayingStyles::find("lag");
    table.seat->speed = GAME_SPEED_SLOW;
    for (auto _ : state) {
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_StyledTurnSlowFlop)->Unit(benchmark::kMillisecond);

}  // namespace
