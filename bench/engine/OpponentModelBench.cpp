// One announced action as every computer seat at a full table hears it: eight seats each
// update their weights of the actor.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/OpponentModel.h"

namespace {

void BM_OpponentModelUpdateEightSeats(benchmark::State& state) {
    // Every seat's model of every other seat, as at a nine-seat table.
    std::vector<std::vector<float>> models(72, poker::OpponentModel::initialWeights());
    const poker::Action actions[] = {poker::CALL, poker::RAISE, poker::FOLD, poker::BET, poker::CALL};
    size_t next = 0;
    int turn = 0;
    for (auto _ : state) {
        const poker::Action action = actions[turn++ % 5];
        for (int seat = 0; seat < 8; ++seat) {
            poker::OpponentModel::applyAction(models[next], action);
            next = (next + 1) % models.size();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpponentModelUpdateEightSeats)->Unit(benchmark::kMicrosecond);

}  // namespace
