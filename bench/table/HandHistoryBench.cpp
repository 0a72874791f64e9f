// The hand history on a store file holding its full 10,000 hands: the first page of the
// hands dialog, a later page, a page of "hands I played", and the text of every hand.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "HandCases.h"
#include "stage/services/Store.h"
#include "table/HandHistory.h"
#include "table/HandHistoryWriter.h"

namespace {

using namespace historytest;

constexpr std::size_t kPage = 20;

// One store file, filled once for all the benchmarks.
struct FullHistory {
    std::string folder;
    std::unique_ptr<stage::Store> store;
    std::unique_ptr<poker::HandsTable> table;
    std::unique_ptr<poker::HandHistory> history;

    // Each object is built on the one before it: the table on the store, the history on the table,
    // and the recorder hands its finished records to the history's sink.
    FullHistory() {
        // A writable array, because mkdtemp replaces the X's in place with the name it picked.
        char name[] = "/tmp/hand-history-bench-XXXXXX";
        folder = mkdtemp(name);
        store = std::make_unique<stage::Store>(folder + "/bench.db");
        table = std::make_unique<poker::HandsTable>(*store);
        history = std::make_unique<poker::HandHistory>(*table);
        poker::HandRecordBuilder recorder(history->sink());
        const std::vector<NamedHand>& hands = namedHands();
        // The index wraps round the test hands until kKept hands are in: with 7 of them, i = 7
        // would play the first again.
        for (std::size_t i = 0; i < poker::HandsTable::kKept; ++i) hands[i % hands.size()].make().play(recorder);
        store->flush();
    }
    // Takes things down in the reverse order of building, so nothing outlives what it was built
    // on, and the folder goes last, once the store is gone.
    ~FullHistory() {
        history.reset();
        table.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
};

// Filled on the first call, ahead of that benchmark's timed loop; later calls, including repeated
// runs of the same benchmark, reuse it.
FullHistory& full() {
    static FullHistory f;
    return f;
}

void BM_FirstPage(benchmark::State& state) {
    FullHistory& f = full();
    for (auto _ : state) {
        poker::HandHistory::Page p = f.history->page(0, false, kPage);
        benchmark::DoNotOptimize(p.hands.data());
    }
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);

// Same page size as BM_FirstPage, so the two differ only in where the page starts.
void BM_PageInTheMiddle(benchmark::State& state) {
    FullHistory& f = full();
    for (auto _ : state) {
        poker::HandHistory::Page p = f.history->page(5000, false, kPage);
        benchmark::DoNotOptimize(p.hands.data());
    }
}
BENCHMARK(BM_PageInTheMiddle)->Unit(benchmark::kMillisecond);

void BM_PageOfHandsIPlayed(benchmark::State& state) {
    FullHistory& f = full();
    for (auto _ : state) {
        poker::HandHistory::Page p = f.history->page(3000, true, kPage);
        benchmark::DoNotOptimize(p.hands.data());
    }
}
BENCHMARK(BM_PageOfHandsIPlayed)->Unit(benchmark::kMillisecond);

void BM_TextOfEveryHand(benchmark::State& state) {
    FullHistory& f = full();
    for (auto _ : state) {
        // The hands are fetched anew on each pass, so the time covers reading them as well as
        // writing out their text.
        const std::string text = poker::handHistoryText(f.history->newest(0).hands);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_TextOfEveryHand)->Unit(benchmark::kMillisecond);

}  // namespace
