/*
 * Checks how notifications are queued and delivered, by posting from the main thread and from
 * spawned threads and then stepping frames by hand. A post only queues entries, one for each
 * matching observer, and a frame delivers at most one, so each test registers, posts and then runs
 * enough frames. Recorder targets keep what arrived, on which thread and in which frame, and the
 * fixture captures the log lines. The manager is shared between tests, so targets must be
 * unregistered before a test ends.
 */
#include "common/NotificationManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StageFixture.h"
#include "common/MainLoopPost.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"

namespace {

using zq::NotificationManager;

// A tag carried as a notification's object.
class Tag : public stage::RefCounted {
public:
    explicit Tag(int value) : value(value) {}
    const int value;
};

// A target that records every delivery: the object's tag (or -1) and the thread.
class Recorder : public stage::RefCounted {
public:
    struct Seen {
        int tag;
        std::thread::id thread;
        // Frame number at delivery, which lets a test prove that two deliveries did not share a
        // frame.
        std::uint64_t frame;
    };
    // Takes no lock on seen: it relies on deliveries coming on the same thread that later reads
    // the vector.
    void onNote(stage::RefCounted* object) {
        // The cast gives null for a null object as well as for one of another type, so both are
        // recorded as -1. Tags in these tests are therefore zero or more.
        auto* tag = dynamic_cast<Tag*>(object);
        seen.push_back({tag ? tag->value : -1, std::this_thread::get_id(), stage::Stage::instance().getFrameCount()});
    }
    // Counts apart from onNote, so a test can tell which of two handlers was really registered.
    void onOther(stage::RefCounted*) { ++others; }
    std::vector<Seen> seen;
    int others = 0;
};

class NotificationManagerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        NotificationManager::init();
        manager = NotificationManager::instance();
        // The sink captures this fixture, so the earlier sink is kept for TearDown to put back.
        // The lock is needed because refused calls are logged from other threads too.
        previousSink = stage::setLogSink([this](stage::LogPriority, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
    }
    void TearDown() override {
        // A registration holds a reference to its target and would carry over into the next test
        // through the shared manager.
        for (Recorder* r : {a.get(), b.get()}) manager->removeAllObservers(r);
        frame();  // drops what other threads handed back
        stage::setLogSink(std::move(previousSink));
        StageTest::TearDown();
    }
    void frame() { backend.step(kFrame); }
    void frames(int n) { backend.steps(n, kFrame); }
    // Lists the tags in delivery order, so one comparison checks content, order and count.
    std::vector<int> tags(const Recorder& r) const {
        std::vector<int> out;
        for (const auto& s : r.seen) out.push_back(s.tag);
        return out;
    }

    NotificationManager* manager = nullptr;
    stage::Ref<Recorder> a = stage::make<Recorder>();
    stage::Ref<Recorder> b = stage::make<Recorder>();
    std::mutex logMutex;
    std::vector<std::string> logLines;
    stage::LogSink previousSink;
};

TEST_F(NotificationManagerTest, TwoObserversOfOneNameHearOnTwoFrames) {
    ASSERT_TRUE(manager->addObserver(a.get(), &Recorder::onNote, "news"));
    ASSERT_TRUE(manager->addObserver(b.get(), &Recorder::onNote, "news"));
    // One post makes two queue entries here, one for each observer.
    manager->postNotification("news");
    EXPECT_TRUE(a->seen.empty() && b->seen.empty());  // posting only queues
    frame();
    // The sum leaves open which observer hears first; only one delivery in the frame is required.
    EXPECT_EQ(a->seen.size() + b->seen.size(), 1u);
    frame();
    ASSERT_EQ(a->seen.size(), 1u);
    ASSERT_EQ(b->seen.size(), 1u);
    EXPECT_NE(a->seen[0].frame, b->seen[0].frame);
    // A third frame would show an entry that had been delivered but not taken off the queue.
    frame();
    EXPECT_EQ(a->seen.size() + b->seen.size(), 2u);
}

TEST_F(NotificationManagerTest, ANullObjectDeliversTheRegistrationObjectAndTheFirstRegistrationStays) {
    stage::Ref<Tag> registered = stage::make<Tag>(5);
    stage::Ref<Tag> posted = stage::make<Tag>(9);
    ASSERT_TRUE(manager->addObserver(a.get(), &Recorder::onNote, "news", registered.get()));
    // Target and name alone decide what is a duplicate: another handler and no object still count
    // as the same registration, which is refused.
    EXPECT_FALSE(manager->addObserver(a.get(), &Recorder::onOther, "news"));
    EXPECT_TRUE(manager->observerExisted(a.get(), "news"));
    EXPECT_FALSE(manager->observerExisted(b.get(), "news"));
    // The post without an object delivers the registered tag 5, the next one its own tag 9. The
    // name nobody observes must add nothing, so three frames give exactly {5, 9}.
    manager->postNotification("news");
    manager->postNotification("news", posted.get());
    manager->postNotification("unheard");
    frames(3);
    EXPECT_EQ(tags(*a), (std::vector<int>{5, 9}));
    EXPECT_EQ(a->others, 0);
}

TEST_F(NotificationManagerTest, APostFromAnotherThreadIsDeliveredOnTheMainThreadLater) {
    manager->addObserver(a.get(), &Recorder::onNote, "news");
    // Joining first makes sure the post is complete, so the empty result below shows that it was
    // queued and not called directly.
    std::thread([this] { manager->postNotification("news"); }).join();
    EXPECT_TRUE(a->seen.empty());
    frame();
    ASSERT_EQ(a->seen.size(), 1u);
    EXPECT_EQ(a->seen[0].thread, std::this_thread::get_id());
}

TEST_F(NotificationManagerTest, TheMainLoopNewsArriveHere) {
    manager->addObserver(a.get(), &Recorder::onNote, "EVENT_SIGNIN_OK");
    // Goes through the free function instead of the manager, and must end up in the same queue for
    // the observer to hear it.
    std::thread([] { zq::postToMainLoop("EVENT_SIGNIN_OK"); }).join();
    frame();
    EXPECT_EQ(a->seen.size(), 1u);
}

TEST_F(NotificationManagerTest, EightThreadsPostingAtOnceLoseAndRepeatNothing) {
    constexpr int kThreads = 8;
    constexpr int kPosts = 40;
    // One name and one tagged registration per post, so each delivery says which it was.
    std::vector<stage::Ref<Tag>> registered;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kPosts; ++i) {
            // The tag packs thread and post: thread 3, post 17 gives 3017, and 3017 / 1000 and
            // 3017 % 1000 give them back. This holds while kPosts stays at 1000 or below.
            registered.push_back(stage::make<Tag>(t * 1000 + i));
            manager->addObserver(a.get(), &Recorder::onNote, "t" + std::to_string(t) + "-" + std::to_string(i),
                                 registered.back().get());
        }
    }
    // Holds the threads at the start line until all exist, so that their posts really overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kPosts; ++i) manager->postNotification("t" + std::to_string(t) + "-" + std::to_string(i));
        });
    }
    go = true;
    // The main loop delivers while the threads post (a frame that finds the lock taken
    // delivers nothing), then what is left, one item a frame, and a few frames more.
    for (int i = 0; i < 200; ++i) frame();
    for (auto& th : threads) th.join();
    // Computed after the joins, when no more posts can come. With 320 posts and 200 already
    // delivered, 120 are left and 125 frames run; the extra five would bring out repeats.
    const int left = kThreads * kPosts - static_cast<int>(a->seen.size());
    frames(left + 5);
    ASSERT_EQ(a->seen.size(), static_cast<std::size_t>(kThreads * kPosts));
    std::map<int, int> count;
    // Starts at -1 so that post 0 of each thread passes the strict comparison below.
    std::vector<int> last(kThreads, -1);
    for (const auto& s : a->seen) {
        ++count[s.tag];
        const int t = s.tag / 1000, i = s.tag % 1000;
        // Posts of different threads may interleave freely, but within one thread the index must
        // rise. Gaps are not caught here; the count of distinct tags catches those.
        EXPECT_GT(i, last[t]) << "thread " << t << " out of order";
        last[t] = i;
    }
    EXPECT_EQ(count.size(), static_cast<std::size_t>(kThreads * kPosts));
    for (const auto& [tag, n] : count) EXPECT_EQ(n, 1) << tag;
}

TEST_F(NotificationManagerTest, AFrameWhileAnotherThreadHoldsTheLockDeliversNothing) {
    manager->addObserver(a.get(), &Recorder::onNote, "news");
    manager->postNotification("news");
    std::mutex m;
    std::condition_variable cv;
    bool held = false, release = false;
    // The holder takes the manager's lock first and m second. Waiting on cv gives up m only, so
    // the manager stays locked until release is set.
    std::thread holder([&] {
        std::lock_guard<std::recursive_mutex> lock(manager->mutex());
        std::unique_lock<std::mutex> l(m);
        held = true;
        cv.notify_all();
        cv.wait(l, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> l(m);
        // The predicate covers a notification sent before this wait began, as well as a spurious
        // wake-up.
        cv.wait(l, [&] { return held; });
    }
    // These frames must return without waiting for the lock: release is set further down on this
    // same thread, so a blocking frame would hang the test.
    frames(3);
    EXPECT_TRUE(a->seen.empty());
    {
        std::lock_guard<std::mutex> l(m);
        release = true;
    }
    cv.notify_all();
    // The join guarantees that the manager's lock is free again, so the next frame must deliver
    // the entry that was kept.
    holder.join();
    frame();
    EXPECT_EQ(a->seen.size(), 1u);
}

TEST_F(NotificationManagerTest, RemovingAllObserversCancelsTheirQueuedDeliveries) {
    manager->addObserver(a.get(), &Recorder::onNote, "one");
    manager->addObserver(a.get(), &Recorder::onNote, "two");
    manager->addObserver(b.get(), &Recorder::onNote, "one");
    manager->postNotification("one");
    manager->postNotification("two");
    manager->postNotification("one");
    // "one" was posted twice to two observers and "two" once to one observer: 2 * 2 + 1 = 5.
    EXPECT_EQ(manager->queuedCount(), 5u);
    // The result counts registrations, two here, and not the three queued deliveries that go with
    // them. Both of b's entries stay.
    EXPECT_EQ(manager->removeAllObservers(a.get()), 2);
    EXPECT_EQ(manager->queuedCount(), 2u);
    EXPECT_EQ(manager->removeAllObservers(a.get()), 0);
    frames(5);
    EXPECT_TRUE(a->seen.empty());
    EXPECT_EQ(b->seen.size(), 2u);
}

// A target kept alive only by its observer; it removes itself while it is being told.
class SelfRemover : public stage::RefCounted {
public:
    explicit SelfRemover(bool* destroyed) : destroyed_(destroyed) {}
    ~SelfRemover() override { *destroyed_ = true; }
    void onNote(stage::RefCounted*) {
        removed = NotificationManager::instance()->removeAllObservers(this);
        aliveAfterRemoval = !*destroyed_;
        ++calls;  // touches this object after its removal: ASan would catch a freed one
        *result = {removed, aliveAfterRemoval, calls};
    }
    struct Result {
        // Starts at -1 to tell a handler that never ran from one that removed nothing.
        int removed = -1;
        bool alive = false;
        int calls = 0;
    };
    Result* result = nullptr;

private:
    bool* destroyed_;
    int removed = 0;
    bool aliveAfterRemoval = false;
    int calls = 0;
};

TEST_F(NotificationManagerTest, AnObserverRemovedDuringItsOwnDeliveryLivesUntilItReturns) {
    bool destroyed = false;
    SelfRemover::Result result;
    {
        // The local reference ends with this block, which leaves the registration as the target's
        // only owner.
        stage::Ref<SelfRemover> target = stage::make<SelfRemover>(&destroyed);
        target->result = &result;
        manager->addObserver(target.get(), &SelfRemover::onNote, "news");
        manager->postNotification("news");
        manager->postNotification("news");
    }
    EXPECT_FALSE(destroyed);  // the observer holds it
    frame();
    EXPECT_EQ(result.removed, 1);
    EXPECT_TRUE(result.alive);
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(destroyed);  // gone once the delivery returned; the second post went with it
    frames(3);
    EXPECT_EQ(result.calls, 1);
}

// The handler runs inside a delivery and waits for another thread to post. If the manager kept its
// lock during the call, that post could not finish.
TEST_F(NotificationManagerTest, AHandlerWaitingForAPostingThreadDoesNotDeadlock) {
    manager->addObserver(a.get(), &Recorder::onOther, "wait");
    manager->addObserver(b.get(), &Recorder::onNote, "late");
    bool posted = false;
    struct Waiter : stage::RefCounted {
        bool* posted;
        void onWait(stage::RefCounted*) {
            // Like a handler that waits on the SDK, whose thread posts meanwhile.
            std::atomic<bool> done{false};
            std::thread sdk([&] {
                NotificationManager::instance()->postNotification("late");
                done = true;
            });
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *posted = done;
            sdk.join();
        }
    };
    stage::Ref<Waiter> waiter = stage::make<Waiter>();
    waiter->posted = &posted;
    manager->addObserver(waiter.get(), &Waiter::onWait, "block");
    manager->postNotification("block");
    frame();
    EXPECT_TRUE(posted);
    // The post made during the first delivery is queued like any other and comes out one frame
    // later.
    frame();
    EXPECT_EQ(b->seen.size(), 1u);
    // TearDown unregisters only a and b. This target points at a local of the test and has to go
    // here.
    manager->removeAllObservers(waiter.get());
}

TEST_F(NotificationManagerTest, OtherThreadsMayNotCountReferences) {
    stage::Ref<Tag> tag = stage::make<Tag>(1);
    manager->addObserver(a.get(), &Recorder::onNote, "news");
    // Starts as true, so the false expected below can only come from the call.
    bool added = true;
    std::thread([&] {
        added = manager->addObserver(b.get(), &Recorder::onNote, "news");
        // Posting with an object would need to count a reference to it, so from another thread it
        // is refused and logged. Nothing is queued and the tag keeps its single reference.
        manager->postNotification("news", tag.get());
    }).join();
    EXPECT_FALSE(added);
    EXPECT_FALSE(manager->observerExisted(b.get(), "news"));
    EXPECT_EQ(manager->queuedCount(), 0u);
    EXPECT_EQ(tag->referenceCount(), 1u);
    ASSERT_EQ(logLines.size(), 2u);
    // rfind with position 0 tests for a prefix, which leaves the line number and message free to
    // change.
    EXPECT_EQ(logLines[0].rfind("common/NotificationManager function:addObserver line:", 0), 0u) << logLines[0];
    EXPECT_EQ(logLines[1].rfind("common/NotificationManager function:postNotification line:", 0), 0u) << logLines[1];
}

// Tells on which thread it was destroyed.
class ThreadNoted : public stage::RefCounted {
public:
    explicit ThreadNoted(std::thread::id* where) : where_(where) {}
    ~ThreadNoted() override { *where_ = std::this_thread::get_id(); }
    void onNote(stage::RefCounted*) {}

private:
    std::thread::id* where_;
};

TEST_F(NotificationManagerTest, ObserversRemovedOnAnotherThreadAreDroppedOnTheMainThread) {
    std::thread::id destroyedOn;
    {
        stage::Ref<ThreadNoted> target = stage::make<ThreadNoted>(&destroyedOn);
        manager->addObserver(target.get(), &ThreadNoted::onNote, "news");
        manager->postNotification("news");
        int removed = 0;
        // A plain pointer serves as the key, so the other thread copies no counted reference.
        const stage::RefCounted* key = target.get();
        std::thread([&] { removed = manager->removeAllObservers(key); }).join();
        EXPECT_EQ(removed, 1);
        // The queued entry goes at once; only the release of the target waits for the main thread.
        EXPECT_EQ(manager->queuedCount(), 0u);
    }
    // A default thread id belongs to no thread, so it shows that the destructor has not run,
    // although the local reference is gone.
    EXPECT_EQ(destroyedOn, std::thread::id());
    frame();
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

// A fresh process, so that the manager's first use really is on another thread there.
TEST(NotificationManagerFirstUseTest, OnAnotherThreadItTouchesNoSchedulerWork) {
    // In this style the child runs the test program anew instead of continuing from a fork, so
    // nothing from earlier tests is set up in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 needs the work count unchanged by the other
    // thread's post and exactly one higher after init().
    EXPECT_EXIT(
        {
            const std::size_t before = stage::Scheduler::shared().workCount();
            std::thread([] { NotificationManager::instance()->postNotification("EVENT_SIGNIN_OK"); }).join();
            const bool untouched = stage::Scheduler::shared().workCount() == before;
            NotificationManager::init();
            const bool scheduled = stage::Scheduler::shared().workCount() == before + 1;
            std::exit(untouched && scheduled ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
