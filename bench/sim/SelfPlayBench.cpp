// Self-play at a full table of computer seats, fast speed: whole hands on the real game with
// a turn thread per decision, as nineseats-sim plays them. Items are hands (items_per_second
// is hands per second, wall clock).

#include <benchmark/benchmark.h>

#include "SimTable.h"
#include "profile/Random48.h"
#include "stage/base/Log.h"

namespace {

void playHands(benchmark::State& state, int seats, GameSpeed speed) {
    sim::SimTable::keepThreadsOnThisCpu();
    // "no active players" comes with many hands; keep it out of the report.
    const stage::LogSink previous = stage::setLogSink([](stage::LogPriority, const std::string&, const std::string&) {});
    poker::seedRandom48(1);
    sim::SimOptions options;
    options.seats = seats;
    options.speed = speed;
    {
        sim::SimTable table(options);
        for (auto _ : state) {
            if (!table.playHand()) {
                state.SkipWithError(table.error().c_str());
                break;
            }
        }
        state.SetItemsProcessed(state.iterations());
    }
    stage::setLogSink(previous);
}

void BM_SelfPlayNineSeatsFast(benchmark::State& state) {
    playHands(state, 9, GAME_SPEED_FAST);
}
BENCHMARK(BM_SelfPlayNineSeatsFast)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);

void BM_SelfPlayHeadsUpFast(benchmark::State& state) {
    playHands(state, 2, GAME_SPEED_FAST);
}
BENCHMARK(BM_SelfPlayHeadsUpFast)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

void BM_SelfPlayNineSeatsSlow(benchmark::State& state) {
    playHands(state, 9, GAME_SPEED_SLOW);
}
BENCHMARK(BM_SelfPlayNineSeatsSlow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
