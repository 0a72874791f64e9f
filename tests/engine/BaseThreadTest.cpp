// The worker hand-off under each way of waiting: sleeping at once, and yielding for a while
// first (self-play's setting, for runs that answer at once). Every run asked for is made
// once, its writes are seen when the wait returns, and a wait on a run that does not end
// gives up at its deadline.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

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
    bool ask(bool answersAtOnce) { return startThread(answersAtOnce); }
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

// Sets the process-wide yield time for one scope.
class YieldTime {
public:
    explicit YieldTime(std::chrono::nanoseconds spin) : previous_(poker::BaseThread::spinBeforeSleep()) {
        poker::BaseThread::setSpinBeforeSleep(spin);
    }
    ~YieldTime() { poker::BaseThread::setSpinBeforeSleep(previous_); }
    YieldTime(const YieldTime&) = delete;
    YieldTime& operator=(const YieldTime&) = delete;

private:
    std::chrono::nanoseconds previous_;
};

struct Way {
    std::string name;
    std::chrono::nanoseconds spin;
    bool answersAtOnce;
};

const Way kWays[] = {
    {"sleeps", std::chrono::nanoseconds(0), false},
    {"sleeps, at once asked", std::chrono::nanoseconds(0), true},
    {"may yield, not at once", std::chrono::microseconds(100), false},
    {"yields", std::chrono::microseconds(100), true},
    {"yields long", std::chrono::milliseconds(50), true},
};

TEST(BaseThread, EveryRunAskedForIsMadeOnceAndSeenAfterTheWait) {
    constexpr long kRuns = 3000;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        YieldTime yieldTime(way.spin);
        CountingWorker worker;
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        for (long n = 1; n <= kRuns; ++n) {
            ASSERT_TRUE(worker.ask(way.answersAtOnce));
            ASSERT_TRUE(worker.waitUntilIdle(deadline)) << "run " << n;
            ASSERT_EQ(worker.runs, n);
        }
        EXPECT_TRUE(worker.hasWorker());
    }
}

TEST(BaseThread, RunsAskedForBeforeTheStopAreStillMade) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        YieldTime yieldTime(way.spin);
        long runs = 0;
        {
            CountingWorker worker;
            worker.close();
            ASSERT_TRUE(worker.ask(way.answersAtOnce));
            ASSERT_TRUE(worker.ask(way.answersAtOnce));
            ASSERT_TRUE(worker.ask(way.answersAtOnce));
            worker.open();
            ASSERT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
            runs = worker.runs;
        }
        EXPECT_EQ(runs, 3);
    }
}

TEST(BaseThread, AWaitOnARunThatDoesNotEndGivesUpAtItsDeadline) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        YieldTime yieldTime(way.spin);
        CountingWorker worker;
        worker.close();
        ASSERT_TRUE(worker.ask(way.answersAtOnce));
        const auto deadline = Clock::now() + std::chrono::milliseconds(80);
        EXPECT_FALSE(worker.waitUntilIdle(deadline));
        EXPECT_GE(Clock::now(), deadline);
        worker.open();
        EXPECT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
        EXPECT_EQ(worker.runs, 1);
    }
}

TEST(BaseThread, AStoppedWorkerIsMadeAgainByTheNextRun) {
    struct Stoppable : CountingWorker {
        void stop() { stopThread(); }
    };
    Stoppable worker;
    ASSERT_TRUE(worker.ask(false));
    ASSERT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
    worker.stop();
    EXPECT_FALSE(worker.hasWorker());
    ASSERT_TRUE(worker.ask(false));
    EXPECT_TRUE(worker.hasWorker());
    ASSERT_TRUE(worker.waitUntilIdle(Clock::now() + std::chrono::seconds(30)));
    EXPECT_EQ(worker.runs, 2);
}

}  // namespace
