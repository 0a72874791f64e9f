// Every betting decision of the computer seats, pinned: a table of seats playing their own
// decision hand after hand from a seed, with every applied bid (seat, action, round total)
// and every payout folded into one hash that must match the value stored here. Any change
// to the estimates, the opponent model, the policy, the random draws or the order of the
// seats' turns shows up as a different hash. Answers applied on the seats' own threads (the
// self-play's way) must give the hash of answers applied one a tick.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ScriptedPolicy.h"
#include "TurnsOnCallingThread.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/GuiInterface.h"
#include "engine/Payout.h"
#include "engine/Player.h"
#include "profile/Random48.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

namespace {

// FNV-1a over 64-bit words.
class Fnv64 {
public:
    void add(std::uint64_t word) {
        for (int byte = 0; byte < 8; ++byte) {
            value_ ^= (word >> (8 * byte)) & 0xffu;
            value_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// A display that hashes what the seats did and, as the unseen table does, starts the first
// turn when the last card is dealt and pays the showdown winners.
class HashingGui : public poker::GuiInterface {
public:
    poker::Game* game = nullptr;
    Fnv64 hash;
    long bids = 0;
    // Written on a seat's thread when answers are applied there.
    std::atomic<bool> handEnded{false};
    std::atomic<bool> humanAsked{false};

    void retainGui() override {}
    void releaseGui() override {}
    // Seats that apply their answers play the hand from the first turn on: that turn is
    // asked for after the deal has returned, as the table session does.
    bool turnOnLastCard = true;

    void onPlayerGotCard(int, int, bool last) override {
        if (last && turnOnLastCard) game->nextTurn();
    }
    void showPlayerButtons(std::vector<poker::Action>) override { humanAsked = true; }
    void showCurrentPlayer(int) override {}
    void showDealer(int) override {}
    void showBigBlind(int) override {}
    void showSmallBlind(int) override {}
    void showWinners(std::vector<poker::Winner> winners) override {
        for (const poker::Winner& w : winners) {
            hash.add(0x100u + static_cast<std::uint64_t>(w.player->id));
            hash.add(w.amount);
        }
        poker::payWinners(winners);
        handEnded = true;
    }
    void showHandRank(int, int, int) override {}
    void showBid(int playerId, poker::Action action, unsigned long long roundTotal) override {
        hash.add(static_cast<std::uint64_t>(playerId));
        hash.add(static_cast<std::uint64_t>(action));
        hash.add(roundTotal);
        ++bids;
    }
    void showCash(int, unsigned long long) override {}
    void showPot(std::vector<poker::Pot>) override {}
    void onStateChange(poker::GameState) override {}
    void showFlopCards(int, int, int) override {}
    void showTurnCard(int) override {}
    void showRiverCard(int) override {}
    void showWinnerAllOpponentsFold(int playerId, unsigned long long amount) override {
        hash.add(0x200u + static_cast<std::uint64_t>(playerId));
        hash.add(amount);
        handEnded = true;
    }
};

enum class Turns { SEAT_THREADS, SEAT_THREADS_APPLYING_ANSWERS, CALLING_THREAD };

struct SeededRun {
    const char* name;
    int seats;
    GameSpeed speed;
    Turns turns;
    long hands;
    long seed;
    std::uint64_t expected;
};

struct Outcome {
    std::uint64_t hash = 0;
    long hands = 0;
    long bids = 0;
    std::string failure;
};

Outcome play(const SeededRun& run) {
    struct NoHumanMode {
        NoHumanMode() { poker::NO_HUMAN_MODE = true; }
        ~NoHumanMode() { poker::NO_HUMAN_MODE = false; }
    } noHumanMode;
    // "no active players" comes with every hand run out all in.
    const stage::LogSink previous = stage::setLogSink([](stage::LogPriority, const std::string&, const std::string&) {});
    std::optional<enginetest::TurnsOnCallingThread> callingThread;
    if (run.turns == Turns::CALLING_THREAD) callingThread.emplace();
    poker::seedRandom48(run.seed);

    Outcome outcome;
    constexpr unsigned long long kStack = 10000;
    {
        stage::Scheduler scheduler;
        HashingGui gui;
        enginetest::InstantClock clock;
        stage::Ref<poker::Game> game = stage::make<poker::Game>(&gui, 9, 100, scheduler);
        gui.game = game.get();
        const bool atOnce = run.turns == Turns::SEAT_THREADS_APPLYING_ANSWERS;
        game->setAnswersAppliedAtOnce(atOnce);
        gui.turnOnLastCard = !atOnce;
        const GameSpeed speed = run.speed;
        for (int id = 0; id < run.seats; ++id) {
            poker::Player* seat = game->addPlayer(poker::COMPUTER, kStack, id);
            seat->clock = &clock;
            seat->speedSource = [speed] { return speed; };
        }
        for (long hand = 0; hand < run.hands && outcome.failure.empty(); ++hand) {
            for (poker::Player* seat : game->players) {
                if (seat->cash == 0) seat->cash = kStack;
            }
            game->resetPlayers();
            game->minBid = 100;
            gui.handEnded = false;
            game->newDeal();
            if (atOnce) game->nextTurn();
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!gui.handEnded && !gui.humanAsked) {
                if (std::chrono::steady_clock::now() > deadline) {
                    outcome.failure = "hand " + std::to_string(hand) + " never ended";
                    break;
                }
                scheduler.update(0.0f);
                if (!callingThread) std::this_thread::yield();
            }
            // The seat that ended the hand may still be on its way out of the lock.
            for (poker::Player* seat : game->players) {
                if (!seat->waitUntilIdle(deadline)) outcome.failure = "a seat's turn never returned";
            }
            if (gui.humanAsked) outcome.failure = "a human seat was asked to act";
            if (gui.handEnded) ++outcome.hands;
        }
        outcome.hash = gui.hash.value();
        outcome.bids = gui.bids;
    }
    stage::setLogSink(previous);
    return outcome;
}

TEST(DecisionHash, EverySeatsDecisionIsTheSameForTheSameSeed) {
    // Pinned with the raise rule (raises below the smallest legal one become it, a seat a
    // short all-in left only a call calls); heads-up play never met either case.
    const SeededRun runs[] = {
        {"nine seats, fast, on seat threads", 9, GAME_SPEED_FAST, Turns::SEAT_THREADS, 2000, 20270101,
         0xe505d0adca65cf73ULL},
        {"nine seats, fast, on seat threads that apply their answers", 9, GAME_SPEED_FAST,
         Turns::SEAT_THREADS_APPLYING_ANSWERS, 2000, 20270101, 0xe505d0adca65cf73ULL},
        {"nine seats, fast, on the calling thread", 9, GAME_SPEED_FAST, Turns::CALLING_THREAD, 2000, 20270101,
         0x7c8a16fd2f1710c3ULL},
        {"heads-up, normal, on seat threads", 2, GAME_SPEED_NORMAL, Turns::SEAT_THREADS, 500, 7, 0x51d8430440fce940ULL},
        {"six seats, slow (hand potential), on the calling thread", 6, GAME_SPEED_SLOW, Turns::CALLING_THREAD, 60,
         99, 0xc691b4c45325c381ULL},
    };
    for (const SeededRun& run : runs) {
        SCOPED_TRACE(run.name);
        const Outcome outcome = play(run);
        ASSERT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.hands, run.hands);
        // Two blinds and at least one move every hand.
        EXPECT_GE(outcome.bids, 3 * run.hands);
        EXPECT_EQ(outcome.hash, run.expected) << run.name << ": 0x" << std::hex << outcome.hash;
    }
}

}  // namespace
