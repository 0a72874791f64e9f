// The game's lifetime against the table, the scheduler and seats still thinking, and
// pausing. The tests of a seat still thinking run its turn on a real thread; everything
// after the moment they are about is stepped with turns on the calling thread.
#include "engine/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <string>
#include <vector>

#include "GateTurnPolicy.h"
#include "LogCapture.h"
#include "RecordingGui.h"
#include "ScriptedPolicy.h"
#include "TurnsOnCallingThread.h"
#include "engine/BaseThread.h"
#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

namespace {

using enginetest::GateTurnPolicy;
using enginetest::InstantClock;
using enginetest::LogCapture;
using enginetest::RecordingGui;

// A game made as the table makes it: the creator's reference plus the scheduler's.
stage::Ref<poker::Game> makeGame(RecordingGui& gui, stage::Scheduler& scheduler, poker::TurnPolicy& policy,
                                 InstantClock& clock, int seats) {
    stage::Ref<poker::Game> game = stage::make<poker::Game>(&gui, 9, 50, scheduler);
    for (int id = 0; id < seats; ++id) {
        poker::Player* p = game->addPlayer(poker::COMPUTER, 1000, id);
        p->policy = &policy;
        p->clock = &clock;
        p->speedSource = [] { return GAME_SPEED_FAST; };
    }
    return game;
}

void frames(stage::Scheduler& scheduler, int count) {
    for (int i = 0; i < count; ++i) scheduler.update(1.0f / 60.0f);
}

// Frames until the hand has ended, at most `limit`; true when it ended.
bool framesUntilHandEnds(stage::Scheduler& scheduler, const RecordingGui& gui, int limit = 1000) {
    for (int i = 0; i < limit && !gui.handEnded; ++i) frames(scheduler, 1);
    return gui.handEnded;
}

// Waits until the seat thread that announced has let go of the game lock (it announces
// while holding it); its turn is over then.
void waitForTheTurnThreadToFinish() { std::lock_guard<std::mutex> turnOver(poker::g_mutex); }

size_t pendingUnderLock(poker::Game* game) {
    std::lock_guard<std::mutex> lock(poker::g_mutex);
    return game->pendingActions.size();
}

// A table's world for the tests stepped on the calling thread: the log, a scheduler of
// their own, a recording display and scripted seats with an instant clock.
class GameLifetimeStepped : public ::testing::Test {
protected:
    enginetest::TurnsOnCallingThread turns;
    LogCapture log;
    stage::Scheduler scheduler;
    RecordingGui gui;
    enginetest::ScriptedPolicy policy;
    InstantClock clock;
};

TEST_F(GameLifetimeStepped, TheTableLeavingWithNothingPendingFreesTheGameAtOnce) {
    poker::Game* game = makeGame(gui, scheduler, policy, clock, 2).leak();
    EXPECT_EQ(game->referenceCount(), 2u);
    EXPECT_TRUE(scheduler.isUpdateScheduled(game));
    game->detachDisplayAndRelease();
    EXPECT_EQ(log.count("destroy game"), 1);
    EXPECT_EQ(scheduler.workCount(), 0u);
}

// A stage reset empties the scheduler before the table goes: the table's reference is
// then the last one, and the game must be freed once without being read afterwards.
TEST_F(GameLifetimeStepped, TheTableLeavingAfterTheSchedulerLetGoFreesTheGameOnce) {
    poker::Game* game = makeGame(gui, scheduler, policy, clock, 2).leak();
    scheduler.unscheduleAll();
    ASSERT_EQ(game->referenceCount(), 1u);
    game->detachDisplayAndRelease();
    EXPECT_EQ(log.count("destroy game"), 1);
}

// An answer is queued (the seat decided on the calling thread) when the engine is reset
// under the table: no tick will drop the answer's reference, so the table's farewell does,
// and the game is freed once.
TEST_F(GameLifetimeStepped, TheTableLeavingAfterAResetWithAnAnswerQueuedFreesTheGameOnce) {
    poker::Game* game = makeGame(gui, scheduler, policy, clock, 3).leak();
    game->newDeal();
    game->nextTurn();
    ASSERT_EQ(pendingUnderLock(game), 1u);
    scheduler.unscheduleAll();
    game->detachDisplayAndRelease();
    EXPECT_EQ(log.count("destroy game"), 1);
}

// A display cleared while the table still holds the game (a table thrown away): each
// frame drops one queued answer with its reference, and the game stays for its table.
TEST_F(GameLifetimeStepped, WithoutADisplayQueuedAnswersGoOneAFrameAndTheTablesReferenceStays) {
    stage::Ref<poker::Game> game = makeGame(gui, scheduler, policy, clock, 3);
    game->newDeal();
    game->nextTurn();
    ASSERT_EQ(pendingUnderLock(game.get()), 1u);
    ASSERT_EQ(game->referenceCount(), 3u) << "the table, the scheduler and the answer";
    game->gui = nullptr;
    frames(scheduler, 5);
    EXPECT_EQ(pendingUnderLock(game.get()), 0u);
    EXPECT_EQ(game->referenceCount(), 2u) << "the answer's reference went with it, once";
    EXPECT_EQ(log.count("destroy game"), 0);
    game.leak()->detachDisplayAndRelease();
    EXPECT_EQ(log.count("destroy game"), 1);
}

TEST(GameLifetime, AGameWhoseTableLeftWhileASeatThinksLivesUntilTheAnswerThenFreesItself) {
    LogCapture log;
    stage::Scheduler scheduler;
    RecordingGui gui;
    GateTurnPolicy gate(poker::RAISE, 200);
    InstantClock clock;
    poker::Game* game = makeGame(gui, scheduler, gate, clock, 3).leak();
    game->newDeal();
    game->nextTurn();
    ASSERT_TRUE(gate.waitUntilThinking());
    EXPECT_EQ(game->referenceCount(), 3u);  // creator, scheduler, the awaited answer

    game->detachDisplayAndRelease();
    const size_t callsWhenLeft = gui.calls.size();
    frames(scheduler, 20);  // the seat holds the lock: nothing happens
    EXPECT_EQ(log.count("destroy game"), 0);

    gate.open();
    ASSERT_TRUE(gate.waitUntilDecided());
    waitForTheTurnThreadToFinish();
    frames(scheduler, 1);  // drops the answer's reference: only the scheduler's is left
    EXPECT_EQ(log.count("destroy game"), 1);
    EXPECT_EQ(scheduler.workCount(), 0u);
    EXPECT_EQ(gui.calls.size(), callsWhenLeft) << "the display was called after the table left";
}

TEST(GameLifetime, AnAnswerArrivingWhilePausedIsAppliedAfterResume) {
    stage::Scheduler scheduler;
    RecordingGui gui;
    GateTurnPolicy gate(poker::RAISE, 200);
    InstantClock clock;
    stage::Ref<poker::Game> game = makeGame(gui, scheduler, gate, clock, 3);
    game->newDeal();
    game->nextTurn();
    ASSERT_TRUE(gate.waitUntilThinking());
    game->pause();
    EXPECT_TRUE(scheduler.isTargetPaused(game.get()));
    gate.open();
    ASSERT_TRUE(gate.waitUntilDecided());
    waitForTheTurnThreadToFinish();
    ASSERT_EQ(pendingUnderLock(game.get()), 1u);

    frames(scheduler, 20);
    EXPECT_TRUE(gui.callsStartingWith("bid 0 RAISE").empty());
    EXPECT_EQ(pendingUnderLock(game.get()), 1u);

    // The rest of the hand is not about threads: its turns are decided as they are asked for.
    waitForTheTurnThreadToFinish();
    enginetest::TurnsOnCallingThread turns;
    game->resume();
    frames(scheduler, 1);
    EXPECT_EQ(gui.callsStartingWith("bid 0 RAISE").size(), 1u);
    EXPECT_TRUE(framesUntilHandEnds(scheduler, gui));
    EXPECT_EQ(game->referenceCount(), 2u);  // every answer's reference was dropped
}

TEST_F(GameLifetimeStepped, AHumanMovePendingWhenTheTableLeavesIsDroppedAndTheGameFreesItself) {
    stage::Ref<poker::Game> made = makeGame(gui, scheduler, policy, clock, 0);
    for (int id = 0; id < 3; ++id) {
        poker::Player* p = made->addPlayer(id == 0 ? poker::HUMAN : poker::COMPUTER, 1000, id);
        p->policy = &policy;
        p->clock = &clock;
    }
    poker::Game* game = made.leak();
    game->newDeal();
    game->nextTurn();  // the human at the button acts first
    ASSERT_TRUE(gui.humanToAct);
    game->humanRaise(300);
    EXPECT_EQ(game->referenceCount(), 3u);
    game->detachDisplayAndRelease();
    const size_t callsWhenLeft = gui.calls.size();
    frames(scheduler, 1);
    EXPECT_EQ(log.count("destroy game"), 1);
    EXPECT_EQ(scheduler.workCount(), 0u);
    EXPECT_EQ(gui.calls.size(), callsWhenLeft);
}

TEST(GameLifetime, AGameMadeWhileAnotherGamesSeatThinksLeavesTheHeldLockAlone) {
    stage::Scheduler scheduler;
    RecordingGui gui;
    GateTurnPolicy gate(poker::FOLD, 0);
    InstantClock clock;
    stage::Ref<poker::Game> first = makeGame(gui, scheduler, gate, clock, 3);
    first->newDeal();
    first->nextTurn();
    ASSERT_TRUE(gate.waitUntilThinking());

    RecordingGui otherGui;
    stage::Ref<poker::Game> second = makeGame(otherGui, scheduler, gate, clock, 2);
    const bool lockWasFree = poker::g_mutex.try_lock();
    if (lockWasFree) poker::g_mutex.unlock();
    EXPECT_FALSE(lockWasFree) << "the thinking seat must still hold the game lock";

    gate.open();
    ASSERT_TRUE(gate.waitUntilDecided());
    waitForTheTurnThreadToFinish();
    enginetest::TurnsOnCallingThread turns;
    EXPECT_TRUE(framesUntilHandEnds(scheduler, gui));
    EXPECT_EQ(gui.foldWinner, 2);
    EXPECT_TRUE(otherGui.calls.empty());
}

int failingLauncher(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

TEST(GameLifetime, ATurnWhoseThreadCannotStartIsDecidedAtOnce) {
    LogCapture log;
    stage::Scheduler scheduler;
    RecordingGui gui;
    enginetest::ScriptedPolicy policy;
    InstantClock clock;
    policy.script(0, {{poker::FOLD, 0}});
    policy.script(1, {{poker::FOLD, 0}});
    stage::Ref<poker::Game> game = makeGame(gui, scheduler, policy, clock, 3);
    poker::BaseThread::setLauncher(&failingLauncher);
    game->newDeal();
    game->nextTurn();
    framesUntilHandEnds(scheduler, gui, 10);
    poker::BaseThread::setLauncher(nullptr);
    EXPECT_TRUE(gui.handEnded);
    EXPECT_EQ(gui.foldWinner, 2);
    EXPECT_EQ(log.count("can't start thread"), 2);
    EXPECT_EQ(game->referenceCount(), 2u);
}

TEST(GameLifetime, ADecisionWithoutAThreadIgnoresAnEarlierTurnsTimeOut) {
    LogCapture log;
    stage::Scheduler scheduler;
    RecordingGui gui;
    enginetest::ScriptedPolicy policy;
    InstantClock clock;
    policy.script(0, {{poker::CALL, 50}});
    policy.script(1, {{poker::FOLD, 0}});
    policy.script(2, {{poker::FOLD, 0}});
    stage::Ref<poker::Game> game = makeGame(gui, scheduler, policy, clock, 3);
    // A turn clock that ran out on an earlier turn leaves the flag set.
    for (int id = 0; id < 3; ++id) game->getPlayer(id)->timedOut = true;
    poker::BaseThread::setLauncher(&failingLauncher);
    game->newDeal();
    game->nextTurn();
    framesUntilHandEnds(scheduler, gui, 10);
    poker::BaseThread::setLauncher(nullptr);
    EXPECT_TRUE(gui.handEnded);
    EXPECT_EQ(game->referenceCount(), 2u);
    EXPECT_GE(log.count("can't start thread"), 1);
    EXPECT_NE(std::find(gui.calls.begin(), gui.calls.end(), "bid 0 CALL 50"), gui.calls.end())
        << "the seat's own decision, not a time-out fold, must be announced";
}

}  // namespace
