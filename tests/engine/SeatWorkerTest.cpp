// A computer seat's worker thread: made at the seat's first turn, reused for every turn
// after it, and gone when the seat leaves or the game goes, also when the game goes while
// a seat is still thinking. Threads are counted in /proc/self/task.
#include <dirent.h>
#include <pthread.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "GateTurnPolicy.h"
#include "RecordingGui.h"
#include "ScriptedPolicy.h"
#include "engine/BaseThread.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Player.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

namespace {

// The threads of this process now.
int threadCount() {
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return -1;
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') ++count;
    }
    closedir(dir);
    return count;
}

// A joined thread can linger in /proc for a moment after it has exited: waits until the
// count is `expected`, at most five seconds. Returns the last count seen.
int threadCountSettled(int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = threadCount();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        count = threadCount();
    }
    return count;
}

// The count to compare with later: a thread is made and joined first, because a
// sanitizer's runtime starts a helper thread of its own at the first thread it sees made,
// and that helper must not count as one of the game's.
int baselineThreadCount() {
    std::thread([] {}).join();
    const int settled = threadCount();
    return threadCountSettled(settled);
}

std::atomic<int> launches{0};

int countingLauncher(pthread_t* thread, const pthread_attr_t* attributes, void* (*entry)(void*), void* object) {
    ++launches;
    return pthread_create(thread, attributes, entry, object);
}

// Installs the counting launcher, restores the previous one.
class CountedLaunches {
public:
    CountedLaunches() : previous_(poker::BaseThread::launcher()) {
        launches = 0;
        poker::BaseThread::setLauncher(&countingLauncher);
    }
    ~CountedLaunches() { poker::BaseThread::setLauncher(previous_); }
    CountedLaunches(const CountedLaunches&) = delete;
    CountedLaunches& operator=(const CountedLaunches&) = delete;

private:
    poker::BaseThread::Launcher previous_;
};

struct NoHumanMode {
    NoHumanMode() { poker::NO_HUMAN_MODE = true; }
    ~NoHumanMode() { poker::NO_HUMAN_MODE = false; }
};

// Frames until the hand ends; false after ten seconds.
bool playOut(stage::Scheduler& scheduler, const enginetest::RecordingGui& gui) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!gui.handEnded) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        scheduler.update(0.0f);
        std::this_thread::yield();
    }
    return true;
}

TEST(SeatWorker, OneThreadPerSeatForAllItsTurnsEndingWithTheSeatAndTheGame) {
    struct Row {
        int seats;
        int hands;
    };
    const Row rows[] = {{2, 30}, {5, 30}, {9, 30}};
    NoHumanMode noHuman;
    const stage::LogSink previous = stage::setLogSink([](stage::LogPriority, const std::string&, const std::string&) {});
    for (const Row& row : rows) {
        SCOPED_TRACE("seats " + std::to_string(row.seats));
        CountedLaunches counted;
        const int before = baselineThreadCount();
        ASSERT_GT(before, 0);
        stage::Scheduler scheduler;
        enginetest::RecordingGui gui;
        enginetest::InstantClock clock;
        poker::Game* game = stage::make<poker::Game>(&gui, 9, 100, scheduler).leak();
        gui.onLastCard = [game] { game->nextTurn(); };
        for (int id = 0; id < row.seats; ++id) {
            poker::Player* seat = game->addPlayer(poker::COMPUTER, 10000, id);
            seat->clock = &clock;
            seat->speedSource = [] { return GAME_SPEED_FAST; };
        }
        int bids = 0;
        for (int hand = 0; hand < row.hands; ++hand) {
            for (poker::Player* seat : game->players) {
                if (seat->cash == 0) seat->cash = 10000;
            }
            gui.clear();
            game->resetPlayers();
            game->newDeal();
            ASSERT_TRUE(playOut(scheduler, gui)) << "hand " << hand;
            bids += static_cast<int>(gui.callsStartingWith("bid ").size()) - 2;  // not the blinds
        }
        int workers = 0;
        poker::Player* withWorker = nullptr;
        for (poker::Player* seat : game->players) {
            if (seat->hasWorker()) {
                ++workers;
                withWorker = seat;
            }
        }
        ASSERT_GT(bids, 2 * row.seats) << "the seats must have had many turns each";
        EXPECT_EQ(launches.load(), workers) << "a thread made for a turn, not for a seat";
        EXPECT_LE(workers, row.seats);
        EXPECT_EQ(threadCountSettled(before + workers), before + workers);

        // A seat that leaves between hands takes its thread with it.
        ASSERT_NE(withWorker, nullptr);
        game->removePlayer(withWorker);
        EXPECT_EQ(threadCountSettled(before + workers - 1), before + workers - 1);

        // The table goes: the game and its seats are freed, and every thread with them.
        game->detachDisplayAndRelease();
        EXPECT_EQ(scheduler.workCount(), 0u);
        EXPECT_EQ(threadCountSettled(before), before);
    }
    stage::setLogSink(previous);
}

TEST(SeatWorker, AGameThatGoesWhileASeatThinksLeavesNoThreadBehind) {
    CountedLaunches counted;
    const int before = baselineThreadCount();
    stage::Scheduler scheduler;
    enginetest::RecordingGui gui;
    enginetest::GateTurnPolicy gate(poker::FOLD, 0);
    enginetest::InstantClock clock;
    poker::Game* game = stage::make<poker::Game>(&gui, 9, 50, scheduler).leak();
    for (int id = 0; id < 3; ++id) {
        poker::Player* seat = game->addPlayer(poker::COMPUTER, 1000, id);
        seat->policy = &gate;
        seat->clock = &clock;
        seat->speedSource = [] { return GAME_SPEED_FAST; };
    }
    game->newDeal();
    game->nextTurn();
    ASSERT_TRUE(gate.waitUntilThinking());
    EXPECT_EQ(threadCount(), before + 1);
    game->detachDisplayAndRelease();
    gate.open();
    ASSERT_TRUE(gate.waitUntilDecided());
    { std::lock_guard<std::mutex> turnOver(poker::g_mutex); }
    // The tick drops the answer's reference, the last but the scheduler's: the game goes.
    for (int frame = 0; frame < 5 && scheduler.workCount() != 0; ++frame) scheduler.update(0.0f);
    EXPECT_EQ(scheduler.workCount(), 0u);
    EXPECT_EQ(launches.load(), 1);
    EXPECT_EQ(threadCountSettled(before), before);
}

}  // namespace
