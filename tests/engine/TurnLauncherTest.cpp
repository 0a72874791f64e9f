// Where a computer seat's turn runs: on a thread of its own, or at once on the thread that
// asks for it, which is how tests step a hand frame by frame.
#include "engine/BaseThread.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

#include "TableDriver.h"
#include "TurnsOnCallingThread.h"
#include "engine/Player.h"
#include "engine/TurnPolicy.h"

namespace {

using enginetest::Move;
using enginetest::TableDriver;

// Scripted moves that also note the thread each decision ran on.
class ThreadNotingPolicy : public enginetest::ScriptedPolicy {
public:
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        threads.push_back(std::this_thread::get_id());  // written only on the deciding thread
        ScriptedPolicy::decide(seat, action, amount);
    }
    std::vector<std::thread::id> threads;
};

int failingLauncher(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

TEST(TurnLauncher, OnTheCallingThreadEveryFrameAppliesOneMoveAndAsksTheNextSeat) {
    TableDriver table(50);  // turns on the calling thread by default
    ThreadNotingPolicy policy;
    for (int id = 0; id < 3; ++id) table.seat(id, 1000)->policy = &policy;
    policy.script(0, {{poker::CALL, 50}, {poker::FOLD, 0}});
    policy.script(1, {{poker::CALL, 50}, {poker::BET, 100}});
    policy.script(2, {{poker::CHECK, 50}, {poker::FOLD, 0}});
    table.deal();
    // The first seat answered inside nextTurn: its move waits for the next frame.
    ASSERT_EQ(table.game->pendingActions.size(), 1u);
    EXPECT_EQ(table.game->pendingActions.front().player->id, 0);
    const int moves = 6;
    for (int frame = 1; frame <= moves; ++frame) {
        SCOPED_TRACE(frame);
        table.frame();
        EXPECT_EQ(policy.decisions(), frame == moves ? moves : frame + 1);
        EXPECT_EQ(table.gui.handEnded, frame == moves);
    }
    EXPECT_EQ(table.gui.foldWinner, 1);
    EXPECT_EQ(policy.unscripted().size(), 0u);
    ASSERT_EQ(policy.threads.size(), static_cast<size_t>(moves));
    for (const std::thread::id& id : policy.threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(table.game->referenceCount(), 2u);  // every answer's reference was dropped
}

TEST(TurnLauncher, TheHelperInstallsTheNoThreadLauncherAndRestoresThePreviousOne) {
    EXPECT_FALSE(poker::BaseThread::runsOnCallingThread());
    poker::BaseThread::setLauncher(&failingLauncher);
    {
        enginetest::TurnsOnCallingThread turns;
        EXPECT_TRUE(poker::BaseThread::runsOnCallingThread());
        {
            enginetest::TurnsOnCallingThread nested;
            EXPECT_TRUE(poker::BaseThread::runsOnCallingThread());
        }
        EXPECT_TRUE(poker::BaseThread::runsOnCallingThread());
    }
    EXPECT_EQ(poker::BaseThread::launcher(), &failingLauncher);
    poker::BaseThread::setLauncher(nullptr);
    EXPECT_EQ(poker::BaseThread::launcher(), &pthread_create);
}

TEST(TurnLauncher, WithRealThreadsEveryTurnRunsOffTheMainThread) {
    TableDriver table(50, enginetest::REAL_THREADS);
    ThreadNotingPolicy policy;
    for (int id = 0; id < 3; ++id) table.seat(id, 1000)->policy = &policy;
    policy.script(0, {{poker::FOLD, 0}});
    policy.script(1, {{poker::FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    EXPECT_EQ(table.gui.foldWinner, 2);
    ASSERT_EQ(policy.decisions(), 2);
    // Read after the hand: the seats' threads wrote under the game lock, which the tick took since.
    for (const std::thread::id& id : policy.threads) EXPECT_NE(id, std::this_thread::get_id());
}

}  // namespace
