// The worker hand-off: every run asked for is made once, its writes are seen when the wait
// returns, and a wait on a run that does not end gives up at its deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/BaseThread.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts its runs in a plain field, read by the waiter only after waitUntilIdle: the wait
// must order the run's writes before the waiter's reads (the thread sanitizer checks it).
// A run may be held at a gate.
class CountingWorker : public poker::BaseThread {
public:
    ~CountingWorker() override {
        open();
        stopThread();
    }
    void threadEntry() override {
        std::unique_lock<std::mutex> lock(mutex_);
        gateSeen_.wait(lock, [this] { return !closed_; });
        ++runs;
    }
    bool ask() { return startThread(); }
    void close() {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed_ = false;
        }
        gateSeen_.notify_all();
    }

    long runs = 0;  // written by the worker's runs only

private:
    std::mutex mutex_;
    std::condition_variable gateSeen_;
    bool closed_ = false;
};

TEST(BaseThread, EveryRunAskedForIsMadeOnceAndSeenAfterTheWait) {
    constexpr long kRuns = 3000;
    CountingWorker worker;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    for (long n = 1; n <= kRuns; ++n) {
        ASSERT_TRUE(worker.ask());
        ASSERT_TRUE(worker.waitUntilIdle(deadline)) << "run " << n;
        ASSERT_EQ(worker.runs, n);
    }
    EXPECT_TRUE(worker.hasWorker());
}

TEST(BaseThread, RunsAskedForBeforeTheStopAreStillMade) {
    long runs = 0;
    {
        CountingWorker worker;
        worker.close();
        ASSERT_TRUE(worker.ask());
        ASSERT_TRUE(worker.ask());
        ASSERT_TRUE(worker.ask());
        worker.open();
        ASSERT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
        runs = worker.runs;
    }
    EXPECT_EQ(runs, 3);
}

TEST(BaseThread, AWaitOnARunThatDoesNotEndGivesUpAtItsDeadline) {
    CountingWorker worker;
    worker.close();
    ASSERT_TRUE(worker.ask());
    const auto deadline = Clock::now() + std::chrono::milliseconds(80);
    EXPECT_FALSE(worker.waitUntilIdle(deadline));
    EXPECT_GE(Clock::now(), deadline);
    worker.open();
    EXPECT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
    EXPECT_EQ(worker.runs, 1);
}

TEST(BaseThread, AStoppedWorkerIsMadeAgainByTheNextRun) {
    struct Stoppable : CountingWorker {
        void stop() { stopThread(); }
    };
    Stoppable worker;
    ASSERT_TRUE(worker.ask());
    ASSERT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
    worker.stop();
    EXPECT_FALSE(worker.hasWorker());
    ASSERT_TRUE(worker.ask());
    EXPECT_TRUE(worker.hasWorker());
    ASSERT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
    EXPECT_EQ(worker.runs, 2);
}

}  // namespace
