// Skipping the rest of a hand the human has folded: the computer seats stop waiting out
// their think time, and nothing else changes. Played on the seats' real worker threads with
// a clock that records each think time asked for: the same seed with and without the skip
// gives the same stacks and the same stored hands.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RecordingTableView.h"
#include "SessionFixture.h"
#include "engine/BaseThread.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "engine/TurnClock.h"
#include "profile/GameStore.h"
#include "profile/HandsTable.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/ScopedDataDir.h"
#include "table/HandRecordJson.h"
#include "table/TableSession.h"

namespace {

// Records every think time a seat asks to sleep, and returns at once.
class RecordingClock : public poker::TurnClock {
public:
    long long nowSeconds() override { return 0; }
    void sleepSeconds(long long seconds) override { note(seconds); }
    void sleepSecondsUnlessCut(long long seconds, const std::atomic<bool>&) override { note(seconds); }
    int sleeps() {
        std::lock_guard<std::mutex> lock(mutex_);
        return sleeps_;
    }

private:
    void note(long long seconds) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (seconds > 0) ++sleeps_;
    }
    std::mutex mutex_;
    int sleeps_ = 0;
};

struct Outcome {
    std::vector<std::map<int, std::uint64_t>> stacks;  // after each hand, by seat
    std::vector<std::string> stored;                   // each stored hand, its time left out
    int sleepsAfterFold = 0;                           // think times asked once the human folded
    int sleepsBeforeFold = 0;                          // asked before the human's fold
    int skipped = 0;                                   // hands the session agreed to skip
    int refusedWhileInHand = 0;                        // skips refused at the human's turns
};

constexpr int kHands = 6;
constexpr int kOpponentSeats[] = {2, 4, 6, 8};
constexpr long kSeed = 20270115;

// Plays kHands hands at a table of five on a fresh store, the human folding at its first turn of each and
// asking to skip the rest when `skip`.
Outcome play(bool skip) {
    Outcome out;
    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    poker::seedRandom48(kSeed);
    Settings::setAutoRefill(false);
    poker::PlayersBuilder::getInstance()->save(tabletest::humanProfile(5000));
    // The seats think on their own workers, whatever launcher a suite left installed.
    const poker::BaseThread::Launcher before = poker::BaseThread::launcher();
    poker::BaseThread::setLauncher(nullptr);
    RecordingClock clock;
    stage::Scheduler scheduler;
    tabletest::RecordingTableView view;
    {
        poker::TableSession::Options options;
        options.bigBlind = 100;
        options.draw = [] { return 0.0; };  // nobody leaves, nobody arrives
        poker::TableSession session(view, options, scheduler);
        poker::PlayerInfo human;
        EXPECT_TRUE(poker::PlayersBuilder::getInstance()->buildHumanPlayer(human));
        EXPECT_TRUE(session.seatPlayer(poker::TableSession::kHumanSeat, human));
        for (int seat : kOpponentSeats) {
            poker::PlayerInfo opponent;
            EXPECT_TRUE(poker::PlayersBuilder::getInstance()->buildRandomAI(opponent, 0));
            opponent.cash = 3000;
            EXPECT_TRUE(session.seatPlayer(seat, opponent));
        }
        for (int hand = 0; hand < kHands; ++hand) {
            if (!session.dealNextHand()) {
                ADD_FAILURE() << "hand " << hand << " was not dealt";
                break;
            }
            for (poker::Player* seat : session.game()->players) seat->clock = &clock;
            // Read before the first seat's worker is asked to think.
            const int sleepsAtDeal = clock.sleeps();
            session.startTurns();
            bool folded = false;
            int sleepsAtFold = 0;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!view.handOver && std::chrono::steady_clock::now() < deadline) {
                if (view.turn && !folded) {
                    out.refusedWhileInHand += session.skipHand() ? 0 : 1;
                    EXPECT_TRUE(session.fold());
                    folded = true;
                    sleepsAtFold = clock.sleeps();
                    out.sleepsBeforeFold += sleepsAtFold - sleepsAtDeal;
                    if (skip) out.skipped += session.skipHand() ? 1 : 0;
                    continue;
                }
                scheduler.update(0.016f);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            EXPECT_TRUE(view.handOver) << "hand " << hand << " did not end";
            EXPECT_FALSE(session.canSkipHand()) << "a hand that has ended cannot be skipped";
            if (folded) out.sleepsAfterFold += clock.sleeps() - sleepsAtFold;
            std::map<int, std::uint64_t> stacks;
            for (int seat : session.seatNumbers()) stacks[seat] = session.stackOf(seat);
            out.stacks.push_back(stacks);
        }
        session.leave();
    }
    for (int i = 0; i < 3; ++i) scheduler.update(0.0f);
    for (const stage::StoredRecord& row : poker::GameStore::hands().page(INT64_MAX, false, kHands + 1)) {
        std::optional<poker::HandRecord> record = poker::readHandRecordJson(row.body);
        EXPECT_TRUE(record) << row.body;
        if (!record) continue;
        record->startedAt = 0;
        out.stored.push_back(poker::writeHandRecordJson(*record));
    }
    poker::BaseThread::setLauncher(before);
    return out;
}

TEST(TableSessionSkipTest, ASkippedHandEndsWithTheSameStacksAndRecordsWithoutThinkTime) {
    const Outcome normal = play(false);
    const Outcome skipped = play(true);

    // Without the skip the seats waited out think times after the fold; with it none.
    EXPECT_GT(normal.sleepsAfterFold, 0);
    EXPECT_EQ(skipped.sleepsAfterFold, 0);
    EXPECT_GT(skipped.skipped, 0);
    // The skip ends with its hand: the next hands think as long before the fold.
    EXPECT_GT(normal.sleepsBeforeFold, 0);
    EXPECT_EQ(normal.sleepsBeforeFold, skipped.sleepsBeforeFold);
    // A skip is refused while the human still has a move to make.
    EXPECT_GT(normal.refusedWhileInHand, 0);
    EXPECT_EQ(normal.refusedWhileInHand, skipped.refusedWhileInHand);

    ASSERT_EQ(normal.stacks.size(), static_cast<size_t>(kHands));
    EXPECT_EQ(normal.stacks, skipped.stacks);
    ASSERT_EQ(normal.stored.size(), static_cast<size_t>(kHands));
    ASSERT_EQ(normal.stored.size(), skipped.stored.size());
    for (size_t i = 0; i < normal.stored.size(); ++i) EXPECT_EQ(normal.stored[i], skipped.stored[i]) << "hand " << i;
}

}  // namespace
