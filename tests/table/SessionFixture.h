#pragma once
// A table session with no screen on a fresh store: the human and opponents seated on exact
// stacks, a stacked deck, scripted opponents that answer at once on the calling thread,
// scripted draws of the seating rules, and a frame loop that answers the human's turns from
// a script until the hand's winners are announced.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Cards.h"
#include "ChipLedger.h"
#include "RecordingTableView.h"
#include "ScriptedPolicy.h"
#include "TurnsOnCallingThread.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Random48.h"
#include "profile/Settings.h"
#include "stage/base/Scheduler.h"
#include "stage/headless/ScopedDataDir.h"
#include "table/TableSession.h"

namespace tabletest {

// The human's scripted moves.
enum class Human { FOLD, CHECK, CALL, RAISE_TO, ALL_IN, TIME_OUT };
struct HumanMove {
    Human move;
    unsigned long long total = 0;  // RAISE_TO only
};

class SessionTest : public ::testing::Test {
protected:
    static constexpr long kSeed = 20270101;
    static constexpr unsigned long long kBigBlind = 100;
    static constexpr int kFrameLimit = 500;

    void SetUp() override {
        poker::seedRandom48(kSeed);
        Settings::setAutoRefill(false);
    }
    void TearDown() override {
        session.reset();
        for (int i = 0; i < 3; ++i) scheduler.update(0.0f);  // queued answers let the game go
        for (const poker::PlayerInfo& held : heldOpponents) poker::PlayersBuilder::getInstance()->setPlayerUnused(held);
    }

    // A roster session; the human's stored profile first holds `human`.
    void open(const poker::PlayerInfo& human) {
        poker::PlayersBuilder::getInstance()->save(human);
        poker::TableSession::Options options;
        options.bigBlind = kBigBlind;
        options.draw = [this] {
            if (draws.empty()) return 0.0;  // nobody leaves, nobody arrives
            const double d = draws.front();
            draws.pop_front();
            return d;
        };
        session = std::make_unique<poker::TableSession>(view, options, scheduler);
        session->addObserver(ledger);
    }
    // Seats the stored human at seat 0 as stored.
    void seatHuman() {
        poker::PlayerInfo human;
        ASSERT_TRUE(poker::PlayersBuilder::getInstance()->buildHumanPlayer(human));
        ASSERT_TRUE(session->seatPlayer(poker::TableSession::kHumanSeat, human));
    }
    // An opponent from the roster at `seat` with exactly `stack`.
    void seatOpponent(int seat, unsigned long long stack) {
        poker::PlayerInfo opponent;
        ASSERT_TRUE(poker::PlayersBuilder::getInstance()->buildRandomAI(opponent, 0));
        opponent.cash = stack;
        ASSERT_TRUE(session->seatPlayer(seat, opponent));
        scriptSeat(seat);
    }
    void scriptSeat(int seat) {
        poker::Player* p = session->game()->getPlayer(seat);
        ASSERT_NE(p, nullptr);
        p->policy = &policy;
        p->clock = &clock;
    }
    // Takes every opponent the roster has left, so nobody can be seated.
    void exhaustRoster() {
        poker::PlayerInfo info;
        while (poker::PlayersBuilder::getInstance()->buildRandomAI(info, 0)) heldOpponents.push_back(info);
    }
    // The next deal's cards: seat -> "Ah Kd" for the seats dealt in, then the board.
    void stack(const std::map<int, std::string>& holes, const std::string& board) {
        std::vector<std::vector<int>> perSeat;
        for (const auto& [seat, names] : holes) perSeat.push_back(enginetest::cards(names));
        std::vector<int> order;
        for (size_t round = 0; round < 2; ++round) {
            for (const auto& two : perSeat) order.push_back(two.at(round));
        }
        for (int c : enginetest::cards(board)) order.push_back(c);
        session->game()->deck.stackNext(order);
    }

    // Deals, answers the human from `moves`, and runs frames until the hand is announced.
    // At every human turn the stored human must hold the stack without the chips bid.
    void play(std::deque<HumanMove> moves) {
        ASSERT_TRUE(session->dealNextHand());
        ASSERT_TRUE(view.cardsOut);
        session->startTurns();
        for (int frame = 0; !view.handOver; ++frame) {
            ASSERT_LT(frame, kFrameLimit) << "the hand did not end";
            if (view.turn) {
                EXPECT_EQ(storedHuman().cash, session->stackOf(0)) << "stored human at its turn";
                ASSERT_FALSE(moves.empty()) << "the human was asked once more than scripted";
                answer(moves.front());
                moves.pop_front();
                continue;
            }
            scheduler.update(0.016f);
        }
        EXPECT_TRUE(moves.empty()) << "scripted human moves left";
        EXPECT_TRUE(policy.unscripted().empty()) << "an opponent was asked more than scripted";
    }
    void answer(const HumanMove& m) {
        bool sent = false;
        switch (m.move) {
            case Human::FOLD: sent = session->fold(); break;
            case Human::CHECK: sent = session->check(); break;
            case Human::CALL: sent = session->call(); break;
            case Human::RAISE_TO: sent = session->raiseTo(m.total); break;
            case Human::ALL_IN: sent = session->allIn(); break;
            case Human::TIME_OUT: sent = session->timerRanOut(); break;
        }
        ASSERT_TRUE(sent) << "the session refused the human's move " << static_cast<int>(m.move);
    }

    poker::PlayerInfo storedHuman() const { return poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo(); }
    poker::PlayerInfo stored(int id) const { return poker::PlayersBuilder::getInstance()->load(id); }

    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    enginetest::TurnsOnCallingThread turns;
    enginetest::ScriptedPolicy policy;
    enginetest::InstantClock clock;
    stage::Scheduler scheduler;
    RecordingTableView view;
    ChipLedger ledger;
    std::deque<double> draws;
    std::vector<poker::PlayerInfo> heldOpponents;
    std::unique_ptr<poker::TableSession> session;
};

// Level 2 by default, so that a won hand does not reach the next level.
inline poker::PlayerInfo humanProfile(unsigned long long cash, int level = 2, int score = 20, int next = 45) {
    poker::PlayerInfo info;
    info.id = 0;
    info.ai = false;
    info.name = "Tester";
    info.avatar = 1;
    info.cash = cash;
    info.level = level;
    info.score = score;
    info.scoreNextLevel = next;
    return info;
}

}  // namespace tabletest
