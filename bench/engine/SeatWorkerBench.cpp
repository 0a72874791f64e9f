// The hand-off of one turn to a seat's worker thread and back, with nothing decided: what
// every computer decision costs on top of its arithmetic. Measured with the threads on one
// CPU and batch-scheduled, as self-play runs them, and free.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <chrono>

#include "engine/BaseThread.h"

namespace {

class IdleWorker : public poker::BaseThread {
public:
    ~IdleWorker() override { stopThread(); }
    void threadEntry() override {}
    bool run() { return startThread(); }
};

void roundTrips(benchmark::State& state, bool oneCpu) {
    // The benchmark's thread is set back afterwards; the worker is made under the setting.
    const int policy = sched_getscheduler(0);
    cpu_set_t previous;
    sched_getaffinity(0, sizeof previous, &previous);
    if (oneCpu) {
        sched_param batch{};
        sched_setscheduler(0, SCHED_BATCH, &batch);
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(sched_getcpu(), &set);
        sched_setaffinity(0, sizeof set, &set);
    }
    {
        IdleWorker worker;
        const auto far = std::chrono::steady_clock::now() + std::chrono::hours(1);
        for (auto _ : state) {
            if (!worker.run() || !worker.waitUntilIdle(far)) {
                state.SkipWithError("the worker did not run");
                break;
            }
        }
    }
    sched_param normal{};
    sched_setscheduler(0, policy, &normal);
    sched_setaffinity(0, sizeof previous, &previous);
}

void BM_SeatWorkerRoundTripOneCpuBatch(benchmark::State& state) { roundTrips(state, true); }
BENCHMARK(BM_SeatWorkerRoundTripOneCpuBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SeatWorkerRoundTripAnyCpu(benchmark::State& state) { roundTrips(state, false); }
BENCHMARK(BM_SeatWorkerRoundTripAnyCpu)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
