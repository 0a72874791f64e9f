// A replay's work for one step of the replay table, which shows the table again from the
// seats on at every step: the state after the last step, and every view call up to it, on
// the longest of the history's test hands (two side pots, 23 steps).

#include <benchmark/benchmark.h>

#include "HandCases.h"
#include "table/HandRecordBuilder.h"
#include "table/HandReplay.h"

namespace {

poker::HandReplay longestReplay() {
    std::vector<poker::HandRecord> out;
    {
        poker::HandRecordBuilder recorder([&](const poker::HandRecord& r) { out.push_back(r); });
        historytest::twoSidePots().play(recorder);
    }
    return poker::HandReplay(out.at(0));
}

// Counts the calls, so that none is optimised away.
class CountingView : public poker::ReplayView {
public:
    void stackShown(int, std::uint64_t stack) override { sum += stack; }
    void bidShown(int, poker::Action, std::uint64_t total) override { sum += total; }
    void potsCollected(const std::vector<std::uint64_t>& pots) override { sum += pots.size(); }
    std::uint64_t sum = 0;
};

void BM_StateAfterTheLastStep(benchmark::State& state) {
    const poker::HandReplay replay = longestReplay();
    for (auto _ : state) {
        poker::ReplayState s = replay.stateAt(replay.stepCount() - 1, false);
        benchmark::DoNotOptimize(s.seats.data());
    }
}
BENCHMARK(BM_StateAfterTheLastStep)->Unit(benchmark::kMicrosecond);

void BM_ShowUpToTheLastStep(benchmark::State& state) {
    const poker::HandReplay replay = longestReplay();
    for (auto _ : state) {
        CountingView view;
        replay.showUpTo(view, replay.stepCount() - 1, false);
        benchmark::DoNotOptimize(view.sum);
    }
}
BENCHMARK(BM_ShowUpToTheLastStep)->Unit(benchmark::kMicrosecond);

}  // namespace
