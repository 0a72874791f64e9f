// The chip bonus button: what it shows after time away, its ticks, collecting, and time
// spent in the background.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "FakeWallClock.h"
#include "GameAssetsFixture.h"
#include "profile/GameStore.h"
#include "profile/Settings.h"
#include "scenes/BonusTimer.h"

namespace {

constexpr int kHour = 3600;

// The fixture's clock, which stands still unless a test moves it.
long long wallNow() { return FakeWallClock::now(); }

class BonusTimerTest : public GameAssetsTest {
protected:
    // Puts a new timer in the scene and returns it. A helper with a return value cannot use
    // ASSERT, so a failed create is reported here and null is passed on to the test.
    poker::BonusTimer* addTimer() {
        poker::BonusTimer* timer = poker::BonusTimer::create();
        EXPECT_NE(timer, nullptr);
        if (timer) scene->addChild(timer);
        return timer;
    }
    // Sets what an earlier session would have left behind. Call it before addTimer. The stamp is
    // written under its own key, so it can lie in the past or the future.
    static void store(int remaining, double stamp) {
        Settings::setBonusTime(remaining);
        poker::GameStore::get().setDouble("bonusTimeStamp", stamp);
    }

    FakeWallClock clock;
};

struct RestoreCase {
    const char* what;
    // When false, both keys stay removed, as on a first start.
    bool stored;
    int remaining;
    // NaN is a marker, not a value to store: that row writes a text in place of the number.
    double stampFromNow;  // seconds, added to the time now
    // The first tick takes one second off, so 3600 becomes 3599. The lower bound leaves room for
    // one second more.
    int lowest, highest;  // the countdown after the first tick
    bool ready;
};

TEST_F(BonusTimerTest, RestoresTheCountdownFromWhatWasStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RestoreCase cases[] = {
        {"first start", false, 0, 0, kHour - 2, kHour - 1, false},
        {"30 minutes away with 40 left", true, 40 * 60, -30 * 60, 10 * 60 - 2, 10 * 60 - 1, false},
        {"more than an hour away", true, 40 * 60, -(kHour + 1), 0, 0, true},
        {"a time stamp in the future", true, 40 * 60, 5 * kHour, 40 * 60 - 2, 40 * 60 - 1, false},
        {"a time stamp that is not a number", true, 40 * 60, nan, 40 * 60 - 2, 40 * 60 - 1, false},
        {"nothing left", true, 0, -10, 0, 0, true},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taking the previous row's timer off the scene stored its remainder, so both keys are
        // cleared or the first-start row and the rows after it would inherit old values.
        poker::GameStore::get().remove("bonusTime");
        poker::GameStore::get().remove("bonusTimeStamp");
        if (c.stored && std::isnan(c.stampFromNow)) {
            Settings::setBonusTime(c.remaining);
            poker::GameStore::get().setText("bonusTimeStamp", "yesterday");
        } else if (c.stored) {
            store(c.remaining, static_cast<double>(wallNow()) + c.stampFromNow);
        }
        poker::BonusTimer* timer = addTimer();
        ASSERT_NE(timer, nullptr);
        frame();  // the first tick runs on the next frame
        EXPECT_GE(timer->getRemaining(), c.lowest);
        EXPECT_LE(timer->getRemaining(), c.highest);
        EXPECT_EQ(timer->isEnabled(), c.ready);
        EXPECT_EQ(timer->isWaving(), c.ready);
        if (c.ready) {
            EXPECT_EQ(timer->getLabel()->getString(), "Collect!");
        } else {
            // rfind with position 0 looks at the start alone, so this tests for the prefix "in ".
            EXPECT_EQ(timer->getLabel()->getString().rfind("in ", 0), 0u) << timer->getLabel()->getString();
        }
        timer->removeFromParent();
    }
}

TEST_F(BonusTimerTest, TicksOncePerSecondAndBecomesReadyAtZero) {
    // The fake clock stands still in this test, so the seconds come from the ticks themselves: 3
    // drops to 2 on the first frame, then by one for each 61 frames.
    store(3, static_cast<double>(wallNow()));
    poker::BonusTimer* timer = addTimer();
    frame();
    EXPECT_EQ(timer->getRemaining(), 2);
    EXPECT_EQ(timer->getLabel()->getString(), "in 00:02");
    frames(61);  // just over a second
    EXPECT_EQ(timer->getRemaining(), 1);
    frames(61);
    EXPECT_EQ(timer->getRemaining(), 0);
    EXPECT_EQ(timer->getLabel()->getString(), "Collect!");
    EXPECT_TRUE(timer->isEnabled());
    EXPECT_FALSE(timer->isCounting());
    frames(120);
    EXPECT_EQ(timer->getRemaining(), 0) << "never below zero";
}

TEST_F(BonusTimerTest, CollectingRestartsTheHourAndStoresIt) {
    store(0, static_cast<double>(wallNow()));
    poker::BonusTimer* timer = addTimer();
    frame();
    ASSERT_TRUE(timer->isEnabled());
    // The timer is a direct child of the scene, so its position serves as the tap point.
    backend.tap(timer->getPosition());
    frame();
    // The hour is stored when the button is tapped, before the new countdown's first tick. That is
    // why the store holds 3600 while the timer already shows 3599.
    EXPECT_EQ(Settings::getBonusTime(), kHour);
    EXPECT_NEAR(Settings::getBonusTimeStamp(), wallNow(), 2);
    EXPECT_FALSE(timer->isEnabled());
    EXPECT_FALSE(timer->isWaving());
    EXPECT_EQ(timer->getEffect(), nullptr) << "the wave's grid is taken off";
    EXPECT_EQ(timer->getRemaining(), kHour - 1);
}

TEST_F(BonusTimerTest, LeavingTheScreenStoresTheRemainderWithAFreshStamp) {
    // A minute has passed since the stamp, so about 39 minutes are left. Storing that remainder
    // with the old stamp would take the same minute off again at the next restore, hence the check
    // for a stamp of now.
    store(40 * 60, static_cast<double>(wallNow() - 60));
    poker::BonusTimer* timer = addTimer();
    frame();
    const int left = timer->getRemaining();
    timer->removeFromParent();
    EXPECT_EQ(Settings::getBonusTime(), left);
    EXPECT_NEAR(Settings::getBonusTimeStamp(), wallNow(), 2);
}

TEST_F(BonusTimerTest, TimeInTheBackgroundCountsWhenTheTicksRunAgain) {
    store(40 * 60, static_cast<double>(wallNow()));
    poker::BonusTimer* timer = addTimer();
    frame();
    const int before = timer->getRemaining();
    // Pausing stops the ticks but not the wall clock. The ten minutes therefore show up after the
    // resume, when a tick finds the wall clock further on than one second: 2400 - 600 = 1800.
    stage::Stage::instance().pause();
    clock.advance(10 * 60);
    frames(120);
    EXPECT_EQ(timer->getRemaining(), before) << "no ticks while the engine's clock stands";
    stage::Stage::instance().resume();
    frames(70);
    // Ten minutes off the forty stored, give or take the ticks of the test itself.
    EXPECT_LE(timer->getRemaining(), 30 * 60);
    EXPECT_GE(timer->getRemaining(), 30 * 60 - 3);
    // What leaves the screen now is the true remainder, not the one from before.
    timer->removeFromParent();
    EXPECT_LE(Settings::getBonusTime(), 30 * 60);
}

TEST_F(BonusTimerTest, AClockSetBackNeitherAddsTimeNorGoesNegative) {
    store(5, static_cast<double>(wallNow()));
    poker::BonusTimer* timer = addTimer();
    frame();
    // The clock jumps to before the last tick. A plain difference would be about -7200 seconds and
    // add two hours. A tick still takes one second, from 4 to 3, and the five further seconds stop
    // at 0.
    clock.advance(-2 * kHour);
    frames(61);
    EXPECT_EQ(timer->getRemaining(), 3) << "one tick, one second";
    frames(61 * 5);
    EXPECT_EQ(timer->getRemaining(), 0);
    EXPECT_TRUE(timer->isEnabled());
}

}  // namespace
