/*
 * Checks the observer registry through small scenarios, each with its own Notifications object, so
 * no registration carries over from one test to another. Observers register under a target address
 * and a name, a post runs the matching callbacks, and the order of the recorded labels is then
 * compared with the expected one. The later tests change the registry or post again from inside a
 * callback, where the outcome depends on what the running delivery still has to visit.
 */
#include "stage/services/Notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/base/RefCounted.h"

namespace {

struct Payload : stage::RefCounted {};

// Observers in these tests are plain ints: only their addresses matter.
struct Centre {
    stage::Notifications n;
    std::vector<std::string> calls;

    // The label is captured by value because the callback runs long after the arguments are gone.
    // The callback also holds this, so a Centre must stay where it is once something is watched.
    void watch(const int& target, const std::string& name, const std::string& label) {
        n.addObserver(&target, name, [this, label](stage::RefCounted*) { calls.push_back(label); });
    }
};

TEST(Notifications, DeliversAtOnceInRegistrationOrderToThatNameOnly) {
    Centre c;
    int a = 0, b = 0;
    c.watch(a, "EVENT_SIGNIN_OK", "a");
    c.watch(b, "EVENT_SIGNIN_OK", "b");
    c.watch(a, "EVENT_SIGNIN_ERROR", "a-error");
    EXPECT_EQ(c.n.post("EVENT_SIGNIN_OK"), 2u);
    EXPECT_EQ(c.calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.n.post("nobody listens"), 0u);
}

TEST(Notifications, PassesTheObjectAlong) {
    stage::Notifications n;
    int target = 0;
    stage::Ref<Payload> payload = stage::make<Payload>();
    stage::RefCounted* seen = nullptr;
    n.addObserver(&target, "x", [&](stage::RefCounted* o) { seen = o; });
    n.post("x", payload.get());
    EXPECT_EQ(seen, payload.get());
}

TEST(Notifications, SameTargetAndNameRegistersOnce) {
    Centre c;
    int a = 0;
    c.watch(a, "x", "first");
    // The pair of target and name is the key: a second registration is refused with false and the
    // first callback stays in place.
    EXPECT_FALSE(c.n.addObserver(&a, "x", [&](stage::RefCounted*) { c.calls.push_back("second"); }));
    c.n.post("x");
    EXPECT_EQ(c.calls, (std::vector<std::string>{"first"}));
}

TEST(Notifications, RemovalByTargetAndNameAndByTarget) {
    Centre c;
    int a = 0, b = 0;
    c.watch(a, "x", "ax");
    c.watch(a, "y", "ay");
    c.watch(b, "x", "bx");
    c.n.removeObserver(&a, "x");
    EXPECT_FALSE(c.n.hasObserver(&a, "x"));
    EXPECT_TRUE(c.n.hasObserver(&a, "y"));
    c.n.post("x");
    c.n.post("y");
    // "bx" comes from the post of x, where a no longer listens, and "ay" from the post of y, which
    // the removal for x left alone.
    EXPECT_EQ(c.calls, (std::vector<std::string>{"bx", "ay"}));
    c.n.removeAllObservers(&a);
    EXPECT_EQ(c.n.observerCount(), 1u);
    // Removing a pair that was never registered changes nothing, even though b does listen to x.
    c.n.removeObserver(&b, "not registered");
    EXPECT_EQ(c.n.observerCount(), 1u);
}

TEST(Notifications, ObserverRemovingItselfAndOthersDuringDelivery) {
    stage::Notifications n;
    int first = 0, second = 0, third = 0;
    std::vector<std::string> calls;
    n.addObserver(&first, "x", [&](stage::RefCounted*) {
        calls.push_back("first");
        n.removeObserver(&first, "x");  // itself: its callback must survive until it returns
        n.removeAllObservers(&third);   // one not yet called
        calls.push_back("first still running");
    });
    n.addObserver(&second, "x", [&](stage::RefCounted*) { calls.push_back("second"); });
    n.addObserver(&third, "x", [&](stage::RefCounted*) { calls.push_back("third"); });
    // The result counts the callbacks that ran, not those registered when the post began: three
    // were registered, but third was removed before its turn.
    EXPECT_EQ(n.post("x"), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first still running", "second"}));
    calls.clear();
    n.post("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(Notifications, ObserverAddedDuringDeliveryWaitsForTheNextPost) {
    stage::Notifications n;
    int a = 0, late = 0;
    int lateCalls = 0;
    n.addObserver(&a, "x", [&](stage::RefCounted*) {
        n.addObserver(&late, "x", [&](stage::RefCounted*) { ++lateCalls; });
    });
    n.post("x");
    EXPECT_EQ(lateCalls, 0);
    n.post("x");
    EXPECT_EQ(lateCalls, 1);
}

TEST(Notifications, RemovedAndAddedAgainDuringDeliveryIsNotCalledTwice) {
    stage::Notifications n;
    int a = 0, b = 0;
    std::vector<std::string> calls;
    bool swapped = false;
    n.addObserver(&a, "x", [&](stage::RefCounted*) {
        calls.push_back("a");
        // Later posts stop here, so the swap happens once and the second post shows the new
        // callback of b staying registered.
        if (swapped) return;
        swapped = true;
        n.removeObserver(&b, "x");
        n.addObserver(&b, "x", [&](stage::RefCounted*) { calls.push_back("b new"); });
    });
    n.addObserver(&b, "x", [&](stage::RefCounted*) { calls.push_back("b old"); });
    n.post("x");
    // Neither callback of b runs in this post: the old one is gone and the new one counts as added
    // during delivery.
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    n.post("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b new"}));
}

TEST(Notifications, PostingFromInsideACallback) {
    stage::Notifications n;
    int a = 0, b = 0;
    std::vector<std::string> calls;
    n.addObserver(&a, "outer", [&](stage::RefCounted*) {
        calls.push_back("outer");
        n.post("inner");
    });
    n.addObserver(&b, "inner", [&](stage::RefCounted*) { calls.push_back("inner"); });
    n.post("outer");
    // The inner post delivers before it returns, so "inner" is recorded while the outer callback
    // is still running.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
