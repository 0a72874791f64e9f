// One setter of the store, as the main loop calls it, with a second copy of the program
// running on the same file: on the copy that writes while the other one reads, and on the
// copy that only reads (its sets stay in memory). "worst_ms" is the slowest single set of
// the run, to hold against a frame of 16.7 ms.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "stage/base/Log.h"
#include "stage/services/Store.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one run, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A process running `body` until the benchmark kills it; ready once it has written a byte.
class OtherCopy {
public:
    template <typename Body>
    explicit OtherCopy(Body body) {
        int ready[2];
        if (pipe(ready) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            body(ready[1]);
            _exit(0);
        }
        close(ready[1]);
        char c = 0;
        ready_ = child_ > 0 && read(ready[0], &c, 1) == 1;
        close(ready[0]);
    }
    ~OtherCopy() {
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    bool ready() const { return ready_; }

private:
    pid_t child_ = -1;
    bool ready_ = false;
};

void timeSets(benchmark::State& state, stage::Store& store) {
    std::int64_t i = 0;
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.setInteger("bonusTime", ++i));
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst;
}

void BM_SetOnTheWritingCopyWhileTheOtherReads(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.file("bench.db");
    stage::Store store(path);
    store.setInteger("bonusTime", 0);
    // The second copy's getters: one read after another, each in a read transaction of its own.
    OtherCopy reader([&path](int ready) {
        sqlite3* db = nullptr;
        sqlite3_stmt* s = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'bonusTime'", -1, &s, nullptr);
        if (write(ready, "r", 1) != 1) return;
        for (;;) {
            sqlite3_step(s);
            sqlite3_reset(s);
        }
    });
    if (!reader.ready() || store.isReadOnly()) {
        state.SkipWithError("no reading copy beside a writable store");
        return;
    }
    timeSets(state, store);
}
BENCHMARK(BM_SetOnTheWritingCopyWhileTheOtherReads);

void BM_SetOnTheSecondCopy(benchmark::State& state) {
    TempFolder folder;
    const std::string path = folder.file("bench.db");
    OtherCopy writer([&path](int ready) {
        stage::Store first(path);
        first.setInteger("bonusTime", 0);
        if (write(ready, "w", 1) != 1) return;
        pause();
    });
    stage::LogSink previous = stage::setLogSink([](stage::LogPriority, const std::string&, const std::string&) {});
    stage::Store store(path);
    stage::setLogSink(std::move(previous));
    if (!writer.ready() || !store.isReadOnly()) {
        state.SkipWithError("the second copy did not open read-only");
        return;
    }
    timeSets(state, store);
}
BENCHMARK(BM_SetOnTheSecondCopy);

}  // namespace
