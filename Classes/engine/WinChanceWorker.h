#pragma once
// Runs win-chance estimates (WinChance.h) off the calling thread, one wanted at a time: a
// new request cancels the one before, and only the newest one's figure is ever handed
// back. The owner polls from its per-frame update; nothing here blocks but the
// destructor, which cancels what runs and waits for it (at most a few hundred deals).
//
// Each estimate runs on a thread of its own (std::async). A cancelled estimate that has
// not yet seen its flag is kept until it ends, so replacing one never waits either.
//
// Owned and called by one thread (the main thread); the estimates share nothing with it
// but their cancel flag (atomic) and their future.

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/WinChance.h"

namespace poker {

class WinChanceWorker {
public:
    struct Result {
        unsigned ticket = 0;
        double chance = 0.0;
    };

    WinChanceWorker() = default;
    ~WinChanceWorker();
    WinChanceWorker(const WinChanceWorker&) = delete;
    WinChanceWorker& operator=(const WinChanceWorker&) = delete;

    // Starts an estimate of `query`, named by `ticket`, cancelling the one running. False
    // when no thread could be started (nothing will come).
    bool start(const WinChanceQuery& query, unsigned ticket);
    // Cancels the running estimate; nothing comes of it.
    void cancel();
    // The newest estimate's figure once, when it has finished; none before, after it was
    // taken, when it was cancelled or when the query was not a hand.
    std::optional<Result> poll();
    // An estimate has been started and neither taken nor cancelled.
    bool busy() const { return current_.has_value(); }
    // Estimates still running or not yet reaped, cancelled ones included (for tests).
    std::size_t running() const;

private:
    struct Job {
        unsigned ticket = 0;
        std::shared_ptr<std::atomic<bool>> cancelled;
        std::future<std::optional<double>> result;
    };
    static bool ready(const Job& job);
    void retireCurrent();
    void reap();

    std::optional<Job> current_;
    std::vector<Job> retired_;
};

}  // namespace poker
