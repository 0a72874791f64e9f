/*
 * Drives a Scheduler by hand, one update call per pass, and checks which targets ran, in what
 * order and when they were released. Targets write their name to a shared log when updated and "~"
 * plus the name when destroyed, so one comparison covers order and lifetime together. Many tests
 * unschedule or schedule work from inside a running update. Removed work is then skipped at once,
 * while added work waits for the next pass. The scheduler holds a reference to each scheduled
 * target, so the reference counts show whether it has really let go.
 */
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A target whose update runs a test-supplied action and records its name.
class Ticker : public stage::RefCounted {
public:
    Ticker(std::string name, std::vector<std::string>* log, int* destroyed = nullptr)
        : name_(std::move(name)), log_(log), destroyed_(destroyed) {}
    // Both pointers may be null. Otherwise they must outlive the ticker, which may be destroyed
    // late, when the scheduler drops the last reference.
    ~Ticker() override {
        if (destroyed_) ++*destroyed_;
        if (log_) log_->push_back("~" + name_);
    }
    void update(float dt) override {
        lastDt = dt;
        if (log_) log_->push_back(name_);
        // The action runs last, after the name is logged, so whatever it causes appears behind
        // this ticker's own entry.
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
    float lastDt = 0.0f;

private:
    std::string name_;
    std::vector<std::string>* log_;
    int* destroyed_;
};

class SchedulerTest : public ::testing::Test {
protected:
    stage::Ref<Ticker> ticker(const std::string& name, int* destroyed = nullptr) {
        return stage::make<Ticker>(name, &log, destroyed);
    }
    std::vector<std::string> log;  // before the scheduler: targets it releases write here
    stage::Scheduler scheduler;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenRegistrationOrder) {
    auto a = ticker("a"), b = ticker("b"), c = ticker("c"), d = ticker("d");
    scheduler.scheduleUpdate(a.get(), 0);
    scheduler.scheduleUpdate(b.get(), -5);
    scheduler.scheduleUpdate(c.get(), 0);
    scheduler.scheduleUpdate(d.get(), 3);
    scheduler.update(0.25f);
    // Lower priorities run first: -5, then the two at 0 in the order they were added, then 3.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_FLOAT_EQ(a->lastDt, 0.25f);
}

TEST_F(SchedulerTest, HoldsAReferenceWhileScheduled) {
    int destroyed = 0;
    auto t = ticker("t", &destroyed);
    scheduler.scheduleUpdate(t.get());
    // One reference is the test's own and one the scheduler's, so the reset below leaves the
    // scheduler as sole owner.
    EXPECT_EQ(t->referenceCount(), 2u);
    Ticker* raw = t.get();
    t.reset();
    EXPECT_EQ(destroyed, 0);
    scheduler.unscheduleUpdate(raw);  // outside a pass: released at once
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SchedulerTest, TargetStoppingItsOwnLastUpdateDiesAfterItReturns) {
    // The poker game's pattern: the creator has let go, the tick unschedules itself.
    int destroyed = 0;
    auto self = ticker("self", &destroyed);
    auto after = ticker("after");
    Ticker* raw = self.get();
    bool aliveAtEndOfUpdate = false;
    // The action captures the raw pointer: capturing the Ref by value would form a cycle and keep
    // the ticker alive.
    raw->onUpdate = [&] {
        scheduler.unscheduleUpdate(raw);
        aliveAtEndOfUpdate = (destroyed == 0);
    };
    scheduler.scheduleUpdate(raw);
    scheduler.scheduleUpdate(after.get());
    // From here only the scheduler keeps the ticker alive, so unscheduling inside the update gives
    // up the last reference.
    self.reset();
    scheduler.update(0.016f);
    EXPECT_TRUE(aliveAtEndOfUpdate);
    EXPECT_EQ(destroyed, 1);
    // "~self" comes after "after": the release waits until the pass is over, not just until the
    // update returns.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "after", "~self"}));
    log.clear();
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TEST_F(SchedulerTest, RemovingOthersDuringThePassSkipsThem) {
    auto a = ticker("a"), b = ticker("b"), c = ticker("c");
    a->onUpdate = [&] {
        scheduler.unscheduleUpdate(b.get());
        scheduler.unscheduleAllForTarget(c.get());
    };
    scheduler.scheduleUpdate(a.get());
    scheduler.scheduleUpdate(b.get());
    scheduler.scheduleUpdate(c.get());
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(scheduler.isUpdateScheduled(b.get()));
    // Only the test's own reference is left, so the scheduler has released b by the time the pass
    // returns.
    EXPECT_EQ(b->referenceCount(), 1u);
}

TEST_F(SchedulerTest, UnscheduleAllDuringThePassStopsEverythingAfter) {
    auto a = ticker("a"), b = ticker("b");
    a->onUpdate = [&] { scheduler.unscheduleAll(); };
    scheduler.scheduleUpdate(a.get());
    scheduler.scheduleUpdate(b.get());
    // Gives b a second kind of work, so the test covers callbacks as well as updates.
    scheduler.schedule(b.get(), "cb", [&](float) { log.push_back("cb"); });
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The count is already 0 when update returns, so entries cancelled during the pass do not
    // linger in it.
    EXPECT_EQ(scheduler.workCount(), 0u);
    EXPECT_TRUE(a->isSingleReference());
    EXPECT_TRUE(b->isSingleReference());
}

TEST_F(SchedulerTest, WorkAddedDuringThePassStartsNextPass) {
    auto a = ticker("a"), late = ticker("late");
    a->onUpdate = [&] {
        // Priority -100 sorts ahead of a, so the second pass runs "late" first. The check keeps
        // later passes from scheduling it again.
        if (!scheduler.isUpdateScheduled(late.get())) scheduler.scheduleUpdate(late.get(), -100);
    };
    scheduler.scheduleUpdate(a.get());
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Work added during a pass counts as scheduled right away, although it has not run yet.
    EXPECT_TRUE(scheduler.isUpdateScheduled(late.get()));
    log.clear();
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "a"}));
}

TEST_F(SchedulerTest, RemovedAndReaddedInOnePassRunsOnceNextPass) {
    auto a = ticker("a"), b = ticker("b");
    a->onUpdate = [&] {
        scheduler.unscheduleUpdate(b.get());
        scheduler.scheduleUpdate(b.get());
    };
    scheduler.scheduleUpdate(a.get());
    scheduler.scheduleUpdate(b.get());
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // The test holds one reference and the new registration one; the removed registration has
    // given its own back.
    EXPECT_EQ(b->referenceCount(), 2u);
    log.clear();
    // Without this, a would remove and add b again in the second pass, and b would never get to
    // run.
    a->onUpdate = nullptr;
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SchedulerTest, PauseAndResumeByTarget) {
    auto a = ticker("a"), b = ticker("b");
    scheduler.scheduleUpdate(a.get());
    // This target starts paused, without any call to pauseTarget.
    scheduler.scheduleUpdate(b.get(), 0, /*paused=*/true);
    int calls = 0;
    scheduler.schedule(a.get(), "cb", [&](float) { ++calls; });
    // Pausing works on the whole target, so it stops both the update of a and its callback.
    scheduler.pauseTarget(a.get());
    scheduler.update(0.016f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scheduler.isTargetPaused(a.get()));
    scheduler.resumeTarget(a.get());
    // Resuming also lifts a pause that was set when scheduling.
    scheduler.resumeTarget(b.get());
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, PausingAnUnscheduledTargetLeavesNoTrace) {
    auto a = ticker("a");
    scheduler.pauseTarget(a.get());
    // A pause is not remembered for a target without work, so the update scheduled next runs
    // normally.
    EXPECT_FALSE(scheduler.isTargetPaused(a.get()));
    scheduler.scheduleUpdate(a.get());
    scheduler.update(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(SchedulerTest, IntervalCallbacksGetTheTimeSinceTheirLastCall) {
    auto a = ticker("a");
    std::vector<float> steps;
    scheduler.schedule(a.get(), "every half", [&](float dt) { steps.push_back(dt); }, 0.5f);
    // With steps of 0.2, the time since the last call reads 0.2, 0.4, 0.6, and only the third
    // reaches 0.5. The callback gets the full 0.6 and counting starts again from zero, so six
    // steps give two calls.
    for (int i = 0; i < 6; ++i) scheduler.update(0.2f);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_NEAR(steps[0], 0.6f, 1e-5);
    EXPECT_NEAR(steps[1], 0.6f, 1e-5);
}

TEST_F(SchedulerTest, CallbackReplacingAndRemovingItself) {
    auto a = ticker("a");
    int first = 0, second = 0;
    scheduler.schedule(a.get(), "k", [&](float) {
        ++first;
        // Scheduling under a key already in use replaces the callback. The first pass runs the
        // outer one, the second runs its replacement, which removes itself, and the third finds
        // nothing to run.
        scheduler.schedule(a.get(), "k", [&](float) {
            ++second;
            scheduler.unschedule(a.get(), "k");
        });
    });
    scheduler.update(0.016f);
    scheduler.update(0.016f);
    scheduler.update(0.016f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(scheduler.isScheduled(a.get(), "k"));
    EXPECT_TRUE(a->isSingleReference());
}

TEST_F(SchedulerTest, ManyRemovalsBetweenPassesKeepTheRestRunning) {
    // These references keep the removed tickers alive, so no "~" entries get into the log that is
    // counted below.
    std::vector<stage::Ref<Ticker>> all;
    for (int i = 0; i < 200; ++i) {
        all.push_back(ticker(std::to_string(i)));
        scheduler.scheduleUpdate(all.back().get());
    }
    for (int i = 0; i < 200; i += 2) scheduler.unscheduleUpdate(all[static_cast<size_t>(i)].get());
    scheduler.update(0.016f);
    ASSERT_EQ(log.size(), 100u);
    // The even numbers were removed, so entry k is the k-th odd number: k = 0 gives "1" and k = 99
    // gives "199". This also shows that the removals did not disturb the order of the rest.
    for (size_t k = 0; k < log.size(); ++k) EXPECT_EQ(log[k], std::to_string(2 * k + 1));
    EXPECT_EQ(scheduler.workCount(), 100u);
}

}  // namespace
