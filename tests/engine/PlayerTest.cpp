// A seat's state over a hand, its turn thread and the think time.
#include "engine/Player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Cards.h"
#include "engine/GameGlobals.h"
#include "engine/GameInterface.h"
#include "engine/TurnClock.h"
#include "engine/TurnPolicy.h"
#include "stage/base/Log.h"

namespace {

using poker::Action;
using poker::Player;

// Just enough of a game for one seat's turn: fixed answers to the queries and a record of
// the announcement, which the test waits for.
class FakeGame : public poker::GameInterface {
public:
    StdDeck_CardMask getBoardCards() override { return {}; }
    poker::GameState getGameState() override { return poker::FLOP; }
    // Runs on the seat's turn thread while the test waits on its own, so the record is written
    // under mutex_ and the waiter is woken afterwards.
    void onPlayerAction(Player* player, Action action, unsigned long long amount) override {
        std::lock_guard<std::mutex> lock(mutex_);
        announced_.push_back({player, action, amount});
        changed_.notify_all();
    }
    unsigned long long getTotalPot() override { return 300; }
    unsigned long long getMaxBid() override { return maxBid; }
    unsigned long long getPlayerBid(Player*) override { return 0; }
    std::vector<Player*> getActivePlayers() override { return {}; }
    unsigned long long getPossibleMinBid() override { return 50; }
    unsigned long long getMinRaiseTotal(Player*) override { return maxBid + 50; }
    bool mayRaise(Player*) override { return true; }

    struct Announcement {
        Player* player;
        Action action;
        unsigned long long amount;
    };
    // Waits for `count` announcements and for the turn thread to let go of the game lock
    // (it announces while holding it); false after `patience`.
    bool waitFor(size_t count, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
        {
            // This lock lives in its own block so that it is released before g_mutex is taken
            // below. The turn thread takes the two the other way round, g_mutex first and mutex_
            // inside onPlayerAction, so holding both here could deadlock.
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate looks at the stored count, so an announcement made before the wait
            // began is not missed and a spurious wake-up does not end the wait early.
            if (!changed_.wait_for(lock, patience, [&] { return announced_.size() >= count; })) {
                return false;
            }
        }
        std::lock_guard<std::mutex> turnOver(poker::g_mutex);
        return true;
    }
    // Call it only after waitFor has returned true: with nothing announced yet, back() on the
    // empty vector is undefined.
    Announcement last() {
        std::lock_guard<std::mutex> lock(mutex_);
        return announced_.back();
    }

    // Not guarded by mutex_, so a test that wants another value has to set it before makeTurn
    // starts the turn thread.
    unsigned long long maxBid = 0;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Announcement> announced_;
};

// A clock that moves only when the decision "takes time" or the seat sleeps.
class FakeClock : public poker::TurnClock {
public:
    long long nowSeconds() override { return now.load(); }
    // Returns at once and moves the clock forward instead of blocking, so a think time of several
    // seconds costs the test nothing while its length is kept for checking.
    void sleepSeconds(long long seconds) override {
        std::lock_guard<std::mutex> lock(mutex_);
        sleeps.push_back(seconds);
        now += seconds;
    }
    std::vector<long long> sleepsSoFar() {
        std::lock_guard<std::mutex> lock(mutex_);
        return sleeps;
    }
    // Atomic because TimedDecision adds to it directly, without taking mutex_.
    std::atomic<long long> now{1'700'000'000};

private:
    std::mutex mutex_;
    std::vector<long long> sleeps;
};

// A decision that takes `seconds` of the fake clock, then checks; optionally the table's
// turn clock runs out while it thinks.
class TimedDecision : public poker::TurnPolicy {
public:
    TimedDecision(FakeClock& clock, long long seconds, bool timesOut = false)
        : clock_(clock), seconds_(seconds), timesOut_(timesOut) {}
    // The answer is a raise with amount 400, which no other part of these fakes produces. A test
    // that sees it announced knows the decision went through unchanged, and one that sees a fold
    // knows the seat replaced it.
    void decide(Player& seat, Action& action, unsigned long long& amount) override {
        clock_.now += seconds_;
        // Set during the decision and not before makeTurn, because the start of a turn clears the
        // flag.
        if (timesOut_) seat.timedOut = true;
        action = poker::RAISE;
        amount = 400;
    }

private:
    FakeClock& clock_;
    long long seconds_;
    bool timesOut_;
};

// Sets the process-wide flag for one scope. The destructor puts it back to false even when a
// failed ASSERT returns early, so later tests do not inherit the mode. It does not remember an
// earlier value, so nesting two of these would switch the mode off when the inner one ends.
struct NoHumanMode {
    explicit NoHumanMode(bool on) { poker::NO_HUMAN_MODE = on; }
    ~NoHumanMode() { poker::NO_HUMAN_MODE = false; }
};

TEST(Player, ConstructorStoresItsArgumentsAndStartsClear) {
    FakeGame game;
    Player seat(&game, poker::COMPUTER, 1234, 5);
    EXPECT_EQ(seat.game, &game);
    EXPECT_EQ(seat.type, poker::COMPUTER);
    EXPECT_EQ(seat.cash, 1234u);
    EXPECT_EQ(seat.id, 5);
    EXPECT_FALSE(seat.timedOut);
    EXPECT_FALSE(seat.folded);
    EXPECT_FALSE(seat.allIn);
    EXPECT_TRUE(seat.holeCards.isEmpty());
    EXPECT_TRUE(seat.opponentModel.empty());
    EXPECT_TRUE(seat.isActive());
}

// Each flag is raised alone, so the check fails if isActive looks at only one of them.
TEST(Player, ActiveMeansNeitherFoldedNorAllIn) {
    Player seat(nullptr, poker::HUMAN, 100, 0);
    seat.allIn = true;
    EXPECT_FALSE(seat.isActive());
    seat.allIn = false;
    seat.folded = true;
    EXPECT_FALSE(seat.isActive());
}

TEST(Player, ResetStartsANewHandButKeepsTheStack) {
    Player seat(nullptr, poker::COMPUTER, 500, 1);
    Player other(nullptr, poker::COMPUTER, 500, 2);
    seat.addHoleCard(enginetest::card("Ah"));
    seat.notifyPlayerAction(&other, poker::BET);
    seat.folded = true;
    seat.allIn = true;
    // Makes sure the model has something in it; otherwise finding it empty after reset would prove
    // nothing.
    ASSERT_EQ(seat.opponentModel.size(), 1u);
    seat.reset();
    EXPECT_TRUE(seat.holeCards.isEmpty());
    EXPECT_TRUE(seat.opponentModel.empty());
    EXPECT_FALSE(seat.folded);
    EXPECT_FALSE(seat.allIn);
    EXPECT_EQ(seat.cash, 500u);
}

TEST(Player, AThirdHoleCardIsLoggedAndAddedAnyway) {
    std::vector<std::string> lines;
    // The sink captures the local vector by reference, so the previous sink is put back before any
    // ASSERT can leave the test. A sink left behind would write into a destroyed vector.
    auto previous = stage::setLogSink(
        [&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    Player seat(nullptr, poker::COMPUTER, 500, 1);
    seat.addHoleCard(enginetest::card("Ah"));
    seat.addHoleCard(enginetest::card("Kd"));
    EXPECT_TRUE(lines.empty());
    seat.addHoleCard(enginetest::card("2c"));
    stage::setLogSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 compares only the beginning of the text. The number after "line:" is
    // left open, so moving code about in Player does not break the test.
    EXPECT_EQ(lines[0].rfind("Classes/engine/Player function:addHoleCard line:", 0), 0u) << lines[0];
    EXPECT_EQ(seat.holeCards, enginetest::mask("Ah Kd 2c"));
}

// Cards run from 0 to 51, so -1 and 52 are the nearest values outside on either side. The ace
// dealt first must survive the rejected number.
TEST(Player, ANumberThatIsNotACardIsLoggedAndNotHeld) {
    for (int notACard : {-1, 52, 1000}) {
        SCOPED_TRACE(notACard);
        std::vector<std::string> lines;
        auto previous = stage::setLogSink(
            [&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
        Player seat(nullptr, poker::COMPUTER, 500, 1);
        seat.addHoleCard(enginetest::card("Ah"));
        seat.addHoleCard(notACard);
        stage::setLogSink(std::move(previous));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("Classes/engine/Player function:addHoleCard line:", 0), 0u) << lines[0];
        EXPECT_EQ(seat.holeCards, enginetest::mask("Ah"));
    }
}

// The mean strength sums over the model in its own order, so that order must not depend
// on where the seats happen to live in memory.
TEST(Player, TheModelVisitsOpponentsInSeatOrderWhateverTheirAddresses) {
    struct Row {
        const char* name;
        int ids[3];  // seat numbers of three seats laid out at rising addresses
        Action order[3];
    };
    const Row rows[] = {
        {"addresses rise with the seat number", {1, 2, 3}, {poker::BET, poker::CALL, poker::FOLD}},
        {"addresses fall with the seat number", {3, 2, 1}, {poker::BET, poker::CALL, poker::FOLD}},
        {"mixed", {2, 3, 1}, {poker::CALL, poker::RAISE, poker::CHECK}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An array keeps the seats at rising addresses, and optional lets each be constructed in
        // place with its own id once the array exists.
        std::optional<Player> seats[3];
        for (int i = 0; i < 3; ++i) seats[i].emplace(nullptr, poker::COMPUTER, 500, row.ids[i]);
        Player computer(nullptr, poker::COMPUTER, 500, 0);
        // Announced in layout order, not seat order.
        for (int i = 0; i < 3; ++i) computer.notifyPlayerAction(&*seats[i], row.order[i]);
        std::vector<int> visited;
        for (const auto& entry : computer.opponentModel) visited.push_back(entry.first->id);
        EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    }
}

// Three rules in turn: a human seat records nobody, a computer seat ignores its own action, and a
// computer seat adds an opponent on that opponent's first action and drops it when it leaves.
TEST(Player, OnlyAComputerSeatModelsItsOpponentsAndNeverItself) {
    Player computer(nullptr, poker::COMPUTER, 500, 1);
    Player human(nullptr, poker::HUMAN, 500, 0);
    Player other(nullptr, poker::COMPUTER, 500, 2);
    human.notifyPlayerAction(&other, poker::RAISE);
    EXPECT_TRUE(human.opponentModel.empty());
    computer.notifyPlayerAction(&computer, poker::RAISE);
    EXPECT_TRUE(computer.opponentModel.empty());
    computer.notifyPlayerAction(&other, poker::CHECK);
    // Checked before the next line because operator[] on the map would insert a missing opponent
    // and hide the failure.
    ASSERT_EQ(computer.opponentModel.count(&other), 1u);
    EXPECT_EQ(computer.opponentModel[&other].pairWeights().size(), static_cast<size_t>(Player::kPairWeights));
    computer.notifyPlayerLeave(&other);
    EXPECT_TRUE(computer.opponentModel.empty());
    computer.notifyPlayerLeave(&human);  // not in the model: nothing happens
    EXPECT_TRUE(computer.opponentModel.empty());
}

TEST(Player, ThinkSecondsFollowTheGameSpeed) {
    struct Row {
        int speed;
        double u;
        int seconds;
    };
    const std::vector<Row> rows = {
        {GAME_SPEED_SLOW, 0.0, 8},   {GAME_SPEED_SLOW, 0.49, 8}, {GAME_SPEED_SLOW, 0.5, 9},
        {GAME_SPEED_SLOW, 0.999, 9}, {GAME_SPEED_NORMAL, 0.0, 2}, {GAME_SPEED_NORMAL, 0.999, 2},
        {GAME_SPEED_FAST, 0.7, 1},   {7, 0.5, 0},                 {-1, 0.5, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Player::thinkSeconds(static_cast<GameSpeed>(row.speed), row.u), row.seconds)
            << "speed " << row.speed << " u " << row.u;
    }
}

// The decision's own time is taken off the think time, so the seat sleeps only for what remains.
// At normal speed, 2 s less a 1 s decision leaves 1 s; a 3 s decision has used it all up and the
// seat announces without sleeping.
TEST(Player, TheThinkTimeCountsFromTheStartOfTheDecision) {
    struct Row {
        const char* name;
        GameSpeed speed;
        long long decisionSeconds;
        bool noHuman;
        std::vector<long long> sleeps;  // the seat's sleeps; one of them for slow speed
        // For such a row the sleeps list above is not compared; the check accepts either
        // remainder, 8 - 5 = 3 or 9 - 5 = 4, since the draw between 8 and 9 is not fixed by the
        // test.
        bool slow;                      // slow speed sleeps 8 or 9 s minus the decision
        bool seatAnswersAtOnce;         // its table plays unseen, whatever the process says
        bool hurried = false;           // its table skips the rest of the hand
    };
    const std::vector<Row> rows = {
        {"normal, instant decision: sleeps 2 s", GAME_SPEED_NORMAL, 0, false, {2}, false, false},
        {"normal, 1 s decision: sleeps the rest", GAME_SPEED_NORMAL, 1, false, {1}, false, false},
        {"normal, 3 s decision: announced at once", GAME_SPEED_NORMAL, 3, false, {}, false, false},
        {"fast, instant decision: sleeps 1 s", GAME_SPEED_FAST, 0, false, {1}, false, false},
        {"fast, 1 s decision: no sleep", GAME_SPEED_FAST, 1, false, {}, false, false},
        {"slow, 5 s decision: 3 or 4 s left", GAME_SPEED_SLOW, 5, false, {3}, true, false},
        {"no-human mode never sleeps", GAME_SPEED_SLOW, 0, true, {}, false, false},
        {"an unknown speed never sleeps", static_cast<GameSpeed>(9), 0, false, {}, false, false},
        {"a seat of an unseen table never sleeps", GAME_SPEED_SLOW, 0, false, {}, false, true},
        {"a hurried seat never sleeps", GAME_SPEED_SLOW, 0, false, {}, false, false, true},
        {"a hurried seat at normal speed never sleeps", GAME_SPEED_NORMAL, 0, false, {}, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NoHumanMode mode(row.noHuman);
        // The game, clock and decision are declared before the seat that points at them. Locals
        // are destroyed in reverse order, so the seat goes first and its pointers stay valid for
        // its whole life.
        FakeGame game;
        FakeClock clock;
        TimedDecision decision(clock, row.decisionSeconds);
        Player seat(&game, poker::COMPUTER, 1000, 3);
        seat.clock = &clock;
        seat.policy = &decision;
        seat.answerAtOnce = row.seatAnswersAtOnce;
        seat.hurried = row.hurried;
        const GameSpeed speed = row.speed;
        // Captures a copy of the speed, so the source does not depend on the table row when it is
        // called. The seat's speed field is expected to hold this value once the turn has run.
        seat.speedSource = [speed] { return speed; };
        seat.makeTurn();
        // Everything read below is written by the turn thread, so nothing may be looked at before
        // this wait succeeds.
        ASSERT_TRUE(game.waitFor(1));
        EXPECT_EQ(seat.speed, row.speed);
        const FakeGame::Announcement a = game.last();
        EXPECT_EQ(a.player, &seat);
        EXPECT_EQ(a.action, poker::RAISE);
        EXPECT_EQ(a.amount, 400u);
        const std::vector<long long> sleeps = clock.sleepsSoFar();
        if (row.slow) {
            ASSERT_EQ(sleeps.size(), 1u);
            EXPECT_TRUE(sleeps[0] == 3 || sleeps[0] == 4) << sleeps[0];
        } else {
            // The whole list is compared, so an empty expectation means sleepSeconds was not
            // called at all, not even with zero.
            EXPECT_EQ(sleeps, row.sleeps);
        }
    }
}

// The decision answers with a raise of 400 and marks the seat as timed out while thinking. The
// seat must drop that answer and announce a fold with amount 0.
TEST(Player, ASeatWhoseClockRanOutFoldsWhenItsThinkTimeEnds) {
    FakeGame game;
    FakeClock clock;
    TimedDecision decision(clock, 0, /*timesOut=*/true);
    Player seat(&game, poker::COMPUTER, 1000, 4);
    seat.clock = &clock;
    seat.policy = &decision;
    seat.speedSource = [] { return GAME_SPEED_FAST; };
    seat.makeTurn();
    ASSERT_TRUE(game.waitFor(1));
    EXPECT_EQ(game.last().action, poker::FOLD);
    EXPECT_EQ(game.last().amount, 0u);
}

// The flag is raised before the turn, as if left from an earlier one. Were it not cleared at the
// start, the seat would announce a fold in place of the decision's raise.
TEST(Player, ALeftOverTimeoutIsClearedWhenTheTurnStarts) {
    FakeGame game;
    FakeClock clock;
    TimedDecision decision(clock, 0);
    Player seat(&game, poker::COMPUTER, 1000, 4);
    seat.clock = &clock;
    seat.policy = &decision;
    seat.speedSource = [] { return GAME_SPEED_FAST; };
    seat.timedOut = true;
    seat.makeTurn();
    ASSERT_TRUE(game.waitFor(1));
    EXPECT_EQ(game.last().action, poker::RAISE);
}

// Always checks: the tests of the real clock are not about the betting decision.
class CheckDecision : public poker::TurnPolicy {
public:
    void decide(Player&, Action& action, unsigned long long& amount) override {
        action = poker::CHECK;
        amount = 0;
    }
};

TEST(Player, TheRealClockWaitsAboutTheThinkTime) {
    // Loose on purpose: normal speed thinks 2 s from whole-second readings, so the seat
    // waits at least 1 s; well under a minute.
    FakeGame game;
    CheckDecision check;
    Player seat(&game, poker::COMPUTER, 1000, 6);
    seat.speedSource = [] { return GAME_SPEED_NORMAL; };
    seat.policy = &check;
    const auto started = std::chrono::steady_clock::now();
    seat.makeTurn();
    ASSERT_TRUE(game.waitFor(1));
    const auto waited = std::chrono::steady_clock::now() - started;
    // If the second ticks over between the two clock readings, one second counts as used and only
    // 2 - 1 = 1 s is slept. The bound sits a little below that.
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::seconds(30));
    EXPECT_EQ(game.last().action, poker::CHECK);
}

TEST(Player, AHurriedSeatStopsSleepingOutItsThinkTimeAndANewHandEndsTheHurry) {
    // Slow speed sleeps 8 or 9 s on the real clock; the announcement is waited for 5 s
    // at most, so it comes only if the hurry wakes the sleeping seat.
    FakeGame game;
    CheckDecision check;
    Player seat(&game, poker::COMPUTER, 1000, 6);
    seat.speedSource = [] { return GAME_SPEED_SLOW; };
    seat.policy = &check;
    seat.makeTurn();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into its sleep
    // With no patience the predicate is tested just once. The announcement must still be
    // outstanding here, or the hurry below would have nothing to cut short.
    ASSERT_FALSE(game.waitFor(1, std::chrono::milliseconds(0)));
    seat.hurry();
    // The default patience of 5 s is shorter than the shortest slow think time of 8 s, so success
    // here cannot come from the sleep running out by itself.
    ASSERT_TRUE(game.waitFor(1));
    EXPECT_EQ(game.last().action, poker::CHECK);
    EXPECT_TRUE(seat.hurried);
    // The hurry lasts for one hand: it is still set after the announcement, and reset is what
    // clears it.
    seat.reset();
    EXPECT_FALSE(seat.hurried);
}

}  // namespace
