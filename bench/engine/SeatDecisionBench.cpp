// A computer seat's decision on a flop at a full table, through the seat as its turn thread
// calls it: the strength against one opponent, and the whole turn() at slow speed (with the
// hand potential) and at fast speed, eight opponents in the model. A seat keeps its
// estimator through a street, so these repeat a later decision of the street; the first
// decision of a street (a new estimator on the board's shared values) is measured apart.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FlopTable.h"
#include "engine/Player.h"

namespace {

using bench_support::FlopTable;
using poker::Player;

void BM_SeatHandStrengthFlop(benchmark::State& state) {
    FlopTable table;
    Player* opponent = table.others[0].get();
    for (auto _ : state) benchmark::DoNotOptimize(table.seat->calcHandStrength(opponent));
}
BENCHMARK(BM_SeatHandStrengthFlop)->Unit(benchmark::kMicrosecond);

void turnAt(benchmark::State& state, GameSpeed speed) {
    FlopTable table;
    table.seat->speed = speed;
    for (auto _ : state) {
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}

void BM_SeatTurnSlowFlop(benchmark::State& state) {
    turnAt(state, GAME_SPEED_SLOW);
}
BENCHMARK(BM_SeatTurnSlowFlop)->Unit(benchmark::kMillisecond);

void BM_SeatTurnFastFlop(benchmark::State& state) {
    turnAt(state, GAME_SPEED_FAST);
}
BENCHMARK(BM_SeatTurnFastFlop)->Unit(benchmark::kMicrosecond);

// Two seats' hole cards in turn, so every decision makes the seat's estimator anew.
void BM_SeatFirstTurnOfAStreetFastFlop(benchmark::State& state) {
    FlopTable table;
    table.seat->speed = GAME_SPEED_FAST;
    const StdDeck_CardMask holes[] = {table.seat->holeCards,
                                      handeval::cardMask(3 * 13 + 12) | handeval::cardMask(0 * 13 + 12)};
    size_t next = 0;
    for (auto _ : state) {
        table.seat->holeCards = holes[next];
        next ^= 1;
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_SeatFirstTurnOfAStreetFastFlop)->Unit(benchmark::kMicrosecond);

}  // namespace
