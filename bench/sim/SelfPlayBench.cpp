// Self-play at a full table of computer seats: whole hands on the real game with the seats'
// own turn threads, as nineseats-sim plays them, and the same hands with every decision made
// on the calling thread (no hand-off between threads: the cap the decision arithmetic sets).
// Items are hands (items_per_second is hands per second, wall clock).

#include <benchmark/benchmark.h>

#include "SimTable.h"
#include "engine/BaseThread.h"
#include "profile/Random48.h"
#include "stage/base/Log.h"

namespace {

enum class Turns { SEAT_THREADS, CALLING_THREAD };

void playHands(benchmark::State& state, int seats, GameSpeed speed, Turns turns = Turns::SEAT_THREADS) {
    sim::SimTable::keepThreadsOnThisCpu();
    const poker::BaseThread::Launcher launcher = poker::BaseThread::launcher();
    if (turns == Turns::CALLING_THREAD) poker::BaseThread::setLauncher(&poker::BaseThread::noThread);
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
    poker::BaseThread::setLauncher(launcher);
}

void BM_SelfPlayNineSeatsFast(benchmark::State& state) {
    playHands(state, 9, GAME_SPEED_FAST);
}
BENCHMARK(BM_SelfPlayNineSeatsFast)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);

void BM_SelfPlayNineSeatsFastOnCallingThread(benchmark::State& state) {
    playHands(state, 9, GAME_SPEED_FAST, Turns::CALLING_THREAD);
}
BENCHMARK(BM_SelfPlayNineSeatsFastOnCallingThread)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(3.0);

void BM_SelfPlayHeadsUpFast(benchmark::State& state) {
    playHands(state, 2, GAME_SPEED_FAST);
}
BENCHMARK(BM_SelfPlayHeadsUpFast)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

void BM_SelfPlayNineSeatsSlow(benchmark::State& state) {
    playHands(state, 9, GAME_SPEED_SLOW);
}
BENCHMARK(BM_SelfPlayNineSeatsSlow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
