// The seat's 30-second turn timer, frame by frame at 60 frames a second.
#include <gtest/gtest.h>

#include "SeatFixture.h"
#include "sound/SFX.h"

namespace {

using poker::PlayerGui;
using poker::PlayerState;

constexpr int FRAMES_PER_SECOND = 60;
// 1800 frames. Checks of the time-out sit a frame or two to either side of this, so rounding in
// the summed frame times does not decide them.
constexpr int TIMER_FRAMES = 30 * FRAMES_PER_SECOND;

class TimerTest : public SeatTest {};

TEST_F(TimerTest, CountsDownAndReportsOnceAfterThirtySeconds) {
    PlayerGui* gui = addSeat(0);
    ASSERT_NE(gui, nullptr);
    gui->setState(poker::PLAYER_TURN);
    EXPECT_TRUE(gui->getTimerIcon()->isVisible());
    EXPECT_EQ(gui->getTimerLabel()->getString(), "30");

    // Half a second into each second the label shows the seconds left.
    frames(FRAMES_PER_SECOND / 2);
    // The label rounds the seconds left up: with 29.5 s left it shows 30, with 0.5 s left it shows
    // 1. The 30 checks need only 29 steps between them, so the loop ends at frame 30 + 29 * 60 =
    // 1770, still short of the time-out.
    for (int shown = 30; shown > 0; --shown) {
        EXPECT_EQ(gui->getTimerLabel()->getString(), std::to_string(shown)) << "at " << 30 - shown << ".5 s";
        if (shown > 1) frames(FRAMES_PER_SECOND);
    }
    // 29.5 s: the label shows 1 and the timer has not run out.
    EXPECT_EQ(listener.calls, 0);
    // 29 more frames make 1799, the last frame before the full 30 seconds.
    frames(FRAMES_PER_SECOND / 2 - 1);
    EXPECT_EQ(listener.calls, 0) << "reported before 30 s";
    // Frame 1801 is one past the limit, so the report must have come by now.
    frames(2);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(gui->getTimerLabel()->getString(), "0");
    EXPECT_FALSE(gui->getTimerIcon()->isVisible());
    EXPECT_FALSE(gui->isTimerRunning());
    // The tick sounds for 10 ... 0.
    EXPECT_EQ(tickSounds(), 11);

    frames(10 * FRAMES_PER_SECOND);
    EXPECT_EQ(listener.calls, 1) << "reported more than once";
    EXPECT_EQ(tickSounds(), 11);
}

// Any look set while the timer runs stops it; the turn look starts a fresh 30 seconds.
struct NewLookCase {
    PlayerState look;
    // Counted 1798 frames after the new look. The first timer had 10 s left at the change, so if
    // it were still running it would report in this span.
    int reportsWithinThirtySeconds;  // after the new look
    // The running count 2998 frames after the new look, long enough for one fresh timer to end but
    // not for a second one.
    int reportsAfterThirtySeconds;
};

class NewLookTest : public TimerTest, public ::testing::WithParamInterface<NewLookCase> {};

TEST_P(NewLookTest, StopsTheRunningTimer) {
    const NewLookCase c = GetParam();
    PlayerGui* gui = addSeat(3);
    ASSERT_NE(gui, nullptr);
    gui->setState(poker::PLAYER_TURN);
    frames(20 * FRAMES_PER_SECOND);
    gui->setState(c.look);
    frames(TIMER_FRAMES - 2);
    EXPECT_EQ(listener.calls, c.reportsWithinThirtySeconds);
    frames(20 * FRAMES_PER_SECOND);
    EXPECT_EQ(listener.calls, c.reportsAfterThirtySeconds);
    EXPECT_FALSE(gui->isTimerRunning());
}

// Only the repeated turn look may report, and only once its own 30 seconds are over. The look
// given as the bare number 7 must stop the timer just as the named ones do.
INSTANTIATE_TEST_SUITE_P(Looks, NewLookTest,
                         ::testing::Values(NewLookCase{poker::PLAYER_NORMAL, 0, 0}, NewLookCase{poker::PLAYER_OUT, 0, 0},
                                           NewLookCase{poker::PLAYER_WINNER, 0, 0}, NewLookCase{poker::PLAYER_TURN, 0, 1},
                                           NewLookCase{static_cast<PlayerState>(7), 0, 0}));

TEST_F(TimerTest, PausingTheWidgetPausesTheTimer) {
    PlayerGui* gui = addSeat(5);
    ASSERT_NE(gui, nullptr);
    gui->setState(poker::PLAYER_TURN);
    // 10.5 s in, 19.5 s are left, which the label rounds up to 20. Ticks start at 10, so none has
    // sounded yet.
    frames(10 * FRAMES_PER_SECOND + FRAMES_PER_SECOND / 2);
    EXPECT_EQ(gui->getTimerLabel()->getString(), "20");
    gui->pause();
    frames(60 * FRAMES_PER_SECOND);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(gui->getTimerLabel()->getString(), "20");
    EXPECT_EQ(tickSounds(), 0);
    gui->resume();
    // With the 10.5 s before the pause this makes 30.5 s of running time. The 60 s spent paused
    // must not count.
    frames(20 * FRAMES_PER_SECOND);
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(TimerTest, TurnWithoutTimerShowsTheRingOnly) {
    PlayerGui* gui = addSeat(1);
    ASSERT_NE(gui, nullptr);
    // Has to be set before the turn look, because setState is what starts the timer.
    gui->timerEnabled = false;
    gui->setState(poker::PLAYER_TURN);
    EXPECT_TRUE(gui->getRingSprite()->isVisible());
    EXPECT_FALSE(gui->getTimerIcon()->isVisible());
    frames(TIMER_FRAMES + FRAMES_PER_SECOND);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_EQ(tickSounds(), 0);
}

// The table's silence mutes the ticks but not the time-out.
TEST_F(TimerTest, TheTableSilenceMutesTheTicksButNotTheTimeout) {
    struct Case {
        bool silent;
        int ticks;
    };
    const Case cases[] = {{false, 11}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silent ? "silent" : "sounding");
        SFX::setTableSilent(c.silent);
        // Both cases share one listener and one sound record, so the counts start again from zero
        // for each.
        listener.calls = 0;
        sound->clear();
        PlayerGui* gui = addSeat(2);
        ASSERT_NE(gui, nullptr);
        gui->setState(poker::PLAYER_TURN);
        frames(TIMER_FRAMES + 2);
        EXPECT_EQ(listener.calls, 1);
        EXPECT_EQ(tickSounds(), c.ticks);
        // Takes this seat out of the scene before the next case adds its own.
        gui->removeFromParent();
    }
}

TEST_F(TimerTest, ListenerMayTakeTheSeatOffTheTable) {
    PlayerGui* gui = addSeat(4);
    ASSERT_NE(gui, nullptr);
    // The reaction runs inside the widget's own time-out call, so the widget is detached while its
    // code is still on the stack.
    listener.reaction = [gui] { gui->removeFromParent(); };
    gui->setState(poker::PLAYER_TURN);
    frames(TIMER_FRAMES + 2);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(FRAMES_PER_SECOND);  // the release pool frees the widget; nothing of it runs on
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(TimerTest, ListenerMayStartTheNextTurnAtOnce) {
    PlayerGui* gui = addSeat(6);
    ASSERT_NE(gui, nullptr);
    listener.reaction = [gui] { gui->setState(poker::PLAYER_TURN); };
    gui->setState(poker::PLAYER_TURN);
    frames(TIMER_FRAMES + 2);
    EXPECT_EQ(listener.calls, 1);
    // This fails if the widget stops its timer or hides its state after calling the listener,
    // because that would undo the turn the listener has just started.
    EXPECT_TRUE(gui->isTimerRunning());
    EXPECT_EQ(gui->getTimerLabel()->getString(), "30");
    // Frame 3602 in all: the second timer, started at about frame 1800, has ended too and reported
    // once.
    frames(TIMER_FRAMES);
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(TimerTest, StopTimerHidesTheIconAndReportsNothing) {
    PlayerGui* gui = addSeat(7);
    ASSERT_NE(gui, nullptr);
    // Starts the timer directly, without a turn look.
    gui->startTimer();
    frames(5 * FRAMES_PER_SECOND);
    gui->stopTimer();
    gui->stopTimer();  // twice is harmless
    EXPECT_FALSE(gui->getTimerIcon()->isVisible());
    frames(TIMER_FRAMES);
    EXPECT_EQ(listener.calls, 0);
}

}  // namespace
