/*
 * Drives a dispatcher with made-up touches and compares the calls its handlers write into one
 * shared log. Targeted handlers are asked first, touch by touch and in order of priority, and may
 * claim a touch; what no swallowing handler has claimed goes on to the multi-touch handlers. After
 * that the touch id ties moves and the end to whoever claimed the beginning. The later tests
 * change the list of handlers, or switch the dispatcher off, while a touch is still in progress.
 */
#include "stage/input/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using stage::Touch;
using stage::TouchDispatcher;

// The three positions are all the same point, since these tests tell touches apart by id alone.
Touch at(int id, float x = 0, float y = 0) { return Touch{id, {x, y}, {x, y}, {x, y}}; }

// A targeted handler that claims when told to and logs every call.
class Claimer : public stage::TouchHandler {
public:
    Claimer(std::string name, std::vector<std::string>* log, bool claims = true)
        : name(std::move(name)), log_(log), claims_(claims) {}
    bool onTouchBegan(const Touch& t) override {
        log_->push_back(name + ".began" + std::to_string(t.id));
        // The hook runs after the call is logged and before the answer is given, so a test can
        // change the dispatcher's handlers in the middle of a dispatch and still have this touch
        // claimed.
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(const Touch& t) override { log_->push_back(name + ".moved" + std::to_string(t.id)); }
    void onTouchEnded(const Touch& t) override { log_->push_back(name + ".ended" + std::to_string(t.id)); }
    void onTouchCancelled(const Touch& t) override { log_->push_back(name + ".cancelled" + std::to_string(t.id)); }
    std::string name;
    std::function<void()> onBegan;

private:
    // Not owned: every handler of a test writes to the fixture's log, which is what makes the
    // order between handlers visible.
    std::vector<std::string>* log_;
    bool claims_;
};

class Everything : public stage::MultiTouchHandler {
public:
    explicit Everything(std::vector<std::string>* log) : log_(log) {}
    void onTouchesBegan(const std::vector<Touch>& ts) override { note("multi.began", ts); }
    void onTouchesMoved(const std::vector<Touch>& ts) override { note("multi.moved", ts); }
    void onTouchesEnded(const std::vector<Touch>& ts) override { note("multi.ended", ts); }

private:
    // The ids are put together in one entry, so a single call with touches 1 and 2 reads
    // "multi.began12" while two calls would give two entries.
    void note(const std::string& what, const std::vector<Touch>& ts) {
        std::string s = what;
        for (const Touch& t : ts) s += std::to_string(t.id);
        log_->push_back(s);
    }
    std::vector<std::string>* log_;
};

// GoogleTest builds a new fixture for each test, so no handlers, claims or log entries carry over.
class TouchDispatcherTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    TouchDispatcher dispatcher;
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstAndSwallowingStopsTheRest) {
    Claimer low("low", &log, /*claims=*/false), mid("mid", &log), high("high", &log);
    Everything multi(&log);
    // Registered in the reverse of the expected order, so only priority can explain the result: -5
    // is asked first and declines, 0 claims and swallows, and neither 10 nor the multi-touch
    // handler hears of the touch.
    dispatcher.addTargetedHandler(&high, 10, true);
    dispatcher.addTargetedHandler(&mid, 0, true);
    dispatcher.addTargetedHandler(&low, -5, true);
    dispatcher.addMultiTouchHandler(&multi, 0);
    dispatcher.touchesBegan({at(1)});
    EXPECT_EQ(log, (std::vector<std::string>{"low.began1", "mid.began1"}));
}

TEST_F(TouchDispatcherTest, EqualPrioritiesInRegistrationOrderAndNonSwallowersShare) {
    Claimer first("first", &log), second("second", &log);
    Everything multi(&log);
    // With `false` for swallowing, a claim does not keep the touch from others: both handlers
    // claim it, both get its end, and the multi-touch handler hears it after them.
    dispatcher.addTargetedHandler(&first, 0, false);
    dispatcher.addTargetedHandler(&second, 0, false);
    dispatcher.addMultiTouchHandler(&multi, 0);
    dispatcher.touchesBegan({at(1)});
    dispatcher.touchesEnded({at(1)});
    EXPECT_EQ(log, (std::vector<std::string>{"first.began1", "second.began1", "multi.began1", "first.ended1",
                                             "second.ended1", "multi.ended1"}));
}

TEST_F(TouchDispatcherTest, AClaimedTouchFollowsItsClaimerOnly) {
    Claimer picky("picky", &log, false), taker("taker", &log);
    Everything multi(&log);
    dispatcher.addTargetedHandler(&picky, 0, true);
    dispatcher.addTargetedHandler(&taker, 1, true);
    dispatcher.addMultiTouchHandler(&multi, 0);
    dispatcher.touchesBegan({at(1), at(2)});
    // Cleared so that the comparison below covers only what happens after the claim. picky
    // declined at the beginning and must not appear again.
    log.clear();
    dispatcher.touchesMoved({at(1)});
    dispatcher.touchesEnded({at(1)});
    dispatcher.touchesMoved({at(1)});  // over: goes to the multi-touch handler alone
    EXPECT_EQ(log, (std::vector<std::string>{"taker.moved1", "taker.ended1", "multi.moved1"}));
}

TEST_F(TouchDispatcherTest, SeveralTouchesAtOnceLeaveTheUnclaimedToMultiTouch) {
    Claimer taker("taker", &log);
    Everything multi(&log);
    taker.onBegan = nullptr;
    dispatcher.addTargetedHandler(&taker, 0, true);
    dispatcher.addMultiTouchHandler(&multi, 0);
    // The taker claims everything: nothing is left.
    dispatcher.touchesBegan({at(1), at(2)});
    // A targeted handler gets one call per touch, even when both touches arrive together.
    EXPECT_EQ(log, (std::vector<std::string>{"taker.began1", "taker.began2"}));
    // Without its claimer, a swallowed touch is not handed to the multi-touch handler halfway,
    // which would then see an end without a beginning.
    dispatcher.removeHandler(&taker);  // its claims go with it
    log.clear();
    dispatcher.touchesEnded({at(1), at(2)});
    EXPECT_TRUE(log.empty()) << "swallowed touches stay swallowed to their end";
    // The id is used again, so the mark that touch 1 was swallowed must have gone with its end.
    dispatcher.touchesBegan({at(1)});
    dispatcher.touchesEnded({at(1)});
    EXPECT_EQ(log, (std::vector<std::string>{"multi.began1", "multi.ended1"})) << "a new touch is free again";
}

TEST_F(TouchDispatcherTest, ASwallowerThatRemovesItselfWhenTouchedStillSwallows) {
    // A "tap anywhere to close" panel: it takes itself off in onTouchBegan and answers
    // true; what lies under it must not get that touch.
    Claimer closer("closer", &log), under("under", &log);
    Everything multi(&log);
    // The handler is taken off while the dispatcher is calling it. Its answer still has to count,
    // and the touch must stay swallowed through the move and the end though nobody is left to hear
    // them.
    closer.onBegan = [&] { dispatcher.removeHandler(&closer); };
    dispatcher.addTargetedHandler(&closer, 0, true);
    dispatcher.addTargetedHandler(&under, 1, true);
    dispatcher.addMultiTouchHandler(&multi, 0);
    dispatcher.touchesBegan({at(1)});
    dispatcher.touchesMoved({at(1)});
    dispatcher.touchesEnded({at(1)});
    EXPECT_EQ(log, (std::vector<std::string>{"closer.began1"}));
}

TEST_F(TouchDispatcherTest, HandlersRemovedDuringDispatchAreNotCalledAndAddedOnesWait) {
    Claimer remover("remover", &log, false), victim("victim", &log), late("late", &log);
    // remover declines, so victim would be next in line and only its removal keeps it silent.
    // late, at -100, would come before both but may not join a dispatch that has already begun.
    remover.onBegan = [&] {
        dispatcher.removeHandler(&victim);
        dispatcher.addTargetedHandler(&late, -100, true);
    };
    dispatcher.addTargetedHandler(&remover, 0, true);
    dispatcher.addTargetedHandler(&victim, 1, true);
    dispatcher.touchesBegan({at(1)});
    EXPECT_EQ(log, (std::vector<std::string>{"remover.began1"}));
    EXPECT_FALSE(dispatcher.hasHandler(&victim));
    EXPECT_TRUE(dispatcher.hasHandler(&late));
    log.clear();
    remover.onBegan = nullptr;
    // Now late is asked first, and as it swallows touch 2, remover is not reached.
    dispatcher.touchesBegan({at(2)});
    EXPECT_EQ(log, (std::vector<std::string>{"late.began2"}));
}

TEST_F(TouchDispatcherTest, AClaimerRemovedBeforeTheEndHearsNoMore) {
    Claimer taker("taker", &log), other("other", &log, false);
    dispatcher.addTargetedHandler(&taker, 0, true);
    dispatcher.touchesBegan({at(1)});
    dispatcher.removeHandler(&taker);
    // A handler that joins while touch 1 is down did not claim its beginning, so neither the move
    // nor the end is offered to it.
    dispatcher.addTargetedHandler(&other, 0, true);
    log.clear();
    dispatcher.touchesMoved({at(1)});
    dispatcher.touchesEnded({at(1)});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, WhileDisabledNewTouchesAreDroppedAndClaimedOnesCancel) {
    Claimer taker("taker", &log);
    dispatcher.addTargetedHandler(&taker, 0, true);
    dispatcher.touchesBegan({at(1)});
    dispatcher.setEnabled(false);
    dispatcher.touchesBegan({at(2)});
    dispatcher.touchesMoved({at(1)});
    dispatcher.touchesEnded({at(1)});
    // The claimer gets one cancel in place of the move and the end, and touch 2 leaves no trace.
    // The log is read only here, so the test does not settle which of the calls after the
    // beginning brings the cancel.
    EXPECT_EQ(log, (std::vector<std::string>{"taker.began1", "taker.cancelled1"}));
}

}  // namespace
