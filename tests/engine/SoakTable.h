#pragma once
// Self-play for soaks: two to nine computer seats playing at random in no-human mode,
// hand after hand, with seats leaving, arriving and sitting out between hands. After
// every hand it checks that the chips on the table are the chips that were there, that
// every pot was paid out, that no showdown winner took more than it covered, that no
// stack wrapped around and that the hand ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RecordingGui.h"
#include "ScriptedPolicy.h"
#include "engine/Game.h"
#include "engine/GameGlobals.h"
#include "engine/Payout.h"
#include "engine/Player.h"
#include "profile/Random48.h"
#include "engine/TurnPolicy.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

namespace enginetest {

// A seat that plays legal-looking moves at random, with all-ins and folds, reading the
// game only through its interface. Raises may ask for more than the stack: the engine
// turns those into all-ins.
class RandomPolicy : public poker::TurnPolicy {
public:
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        // The game asks only seats that can still act.
        EXPECT_TRUE(seat.isActive() && seat.cash > 0) << "seat " << seat.id << " asked to act";
        poker::GameInterface& game = *seat.game;
        const unsigned long long max = game.getMaxBid();
        const unsigned long long mine = game.getPlayerBid(&seat);
        const unsigned long long blind = std::max(1ULL, game.getPossibleMinBid());
        const long dice = poker::drawRandom48() % 100;
        const unsigned long long raiseTo = max + blind * static_cast<unsigned long long>(1 + poker::drawRandom48() % 6);
        if (mine == max) {
            if (dice < 55) {
                action = poker::CHECK;
                amount = mine;
            } else if (dice < 88) {
                action = max == 0 ? poker::BET : poker::RAISE;
                amount = raiseTo;
            } else if (dice < 95) {
                action = poker::ALL_IN;
                amount = mine + seat.cash;
            }  // else fold although it could check
            return;
        }
        if (dice < 30) return;  // fold
        if (dice < 75) {
            action = poker::CALL;
            amount = max;
        } else if (dice < 90) {
            action = poker::RAISE;
            amount = raiseTo;
        } else {
            action = poker::ALL_IN;
            amount = mine + seat.cash;
        }
    }
};

// The display of the soak: records nothing but what the checks need, pays showdown
// winners as the table does and, as the unseen table does, asks for the first turn as
// soon as the last card is dealt.
class SoakGui : public RecordingGui {
public:
    poker::Game* game = nullptr;
    unsigned long long paid = 0;      // chips paid out in the hand
    unsigned long long potAtEnd = 0;  // what the pots and bids held at a fold win
    bool potsLeftOver = false;
    bool showdown = false;
    int endings = 0;
    // Stacks when the hand was dealt. A showdown winner can take from each seat at most
    // what it put in itself; the first breach is described here.
    std::map<const poker::Player*, unsigned long long> startCash;
    std::string overpaid;

    void onPlayerGotCard(int, int, bool last) override {
        checkThread("card");
        if (last) game->nextTurn();
    }
    void showPlayerButtons(std::vector<poker::Action>) override { ADD_FAILURE() << "no human plays in a soak"; }
    void showCurrentPlayer(int) override { checkThread("current"); }
    void showBid(int, poker::Action, unsigned long long) override { checkThread("bid"); }
    void showCash(int, unsigned long long) override { checkThread("cash"); }
    void showPot(std::vector<poker::Pot>) override { checkThread("pots"); }
    void showHandRank(int, int, int) override { checkThread("rank"); }
    void onStateChange(poker::GameState) override { checkThread("street"); }
    void showFlopCards(int, int, int) override { checkThread("flop"); }
    void showTurnCard(int) override { checkThread("turn"); }
    void showRiverCard(int) override { checkThread("river"); }
    void showWinners(std::vector<poker::Winner> list) override {
        checkThread("winners");
        for (const poker::Winner& w : list) {
            const unsigned long long own = startCash[w.player] - w.player->cash;
            unsigned long long covered = 0;
            for (const poker::Player* p : game->players) covered += std::min(own, startCash[p] - p->cash);
            if (w.amount > covered && overpaid.empty()) {
                overpaid = "seat " + std::to_string(w.player->id) + " won " + std::to_string(w.amount) +
                           " having covered " + std::to_string(covered);
            }
        }
        paid += poker::payWinners(list);
        potsLeftOver = !game->pots.empty() || !game->bids.empty();
        showdown = true;
        ++endings;
        handEnded = true;
    }
    void showWinnerAllOpponentsFold(int, unsigned long long amount) override {
        checkThread("foldWinner");
        paid += amount;
        potAtEnd = game->getTotalPot();
        showdown = false;
        ++endings;
        handEnded = true;
    }
};

struct SoakReport {
    long hands = 0;
    long showdowns = 0;
    long foldWins = 0;
    long runOuts = 0;      // "no active players": everybody left was all in
    long errorLines = 0;   // broken preconditions the engine logged
};

inline int randomIn(int low, int high) { return low + static_cast<int>(poker::drawRandom48() % (high - low + 1)); }

// Plays `hands` hands from `seed`; every broken invariant is a test failure naming the hand.
// With `ownDecision` the seats play their own betting decision instead of random moves.
inline SoakReport runSoak(long hands, long seed, bool ownDecision = false) {
    struct NoHumanMode {
        NoHumanMode() { poker::NO_HUMAN_MODE = true; }
        ~NoHumanMode() { poker::NO_HUMAN_MODE = false; }
    } noHumanMode;
    poker::seedRandom48(seed);
    SoakReport report;
    std::mutex logMutex;
    stage::LogSink previousSink = stage::setLogSink(
        [&](stage::LogPriority priority, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            if (priority == stage::LogPriority::Error) {
                if (report.errorLines++ < 5) ADD_FAILURE() << line;
            } else if (line == "no active players") {
                ++report.runOuts;
            }
        });
    struct RestoreSink {
        stage::LogSink& previous;
        ~RestoreSink() { stage::setLogSink(std::move(previous)); }
    } restoreSink{previousSink};
    {
        stage::Scheduler scheduler;
        SoakGui gui;
        RandomPolicy policy;
        InstantClock clock;
        const int blinds[] = {2, 10, 25, 50, 101};
        stage::Ref<poker::Game> game = stage::make<poker::Game>(&gui, 9, blinds[randomIn(0, 4)], scheduler);
        gui.game = game.get();
        unsigned long long chips = 0;  // what the table should hold between hands

        auto seatAt = [&](int id) {
            const unsigned long long cash = static_cast<unsigned long long>(randomIn(1, 400)) * 25;
            poker::Player* p = game->addPlayer(poker::COMPUTER, cash, id);
            p->policy = ownDecision ? nullptr : &policy;
            p->clock = &clock;
            p->speedSource = [] { return GAME_SPEED_FAST; };
            chips += cash;
        };
        auto freeSeat = [&]() {
            for (int tries = 0; tries < 50; ++tries) {
                const int id = randomIn(0, 8);
                if (!game->getPlayer(id)) return id;
            }
            return -1;
        };
        for (int n = randomIn(2, 9); n > 0; --n) seatAt(freeSeat());

        for (long hand = 0; hand < hands; ++hand) {
            // Between hands: the broke leave, some leave anyway, newcomers sit down.
            std::vector<poker::Player*> leaving;
            for (poker::Player* p : game->players) {
                if (p->cash == 0 || poker::drawRandom48() % 100 < 3) leaving.push_back(p);
            }
            for (poker::Player* p : leaving) {
                chips -= p->cash;
                game->removePlayer(p);
            }
            while (game->players.size() < 2 || (game->players.size() < 9 && poker::drawRandom48() % 100 < 5)) {
                const int id = freeSeat();
                if (id < 0) break;
                seatAt(id);
            }
            if (poker::drawRandom48() % 10 == 0) game->minBid = static_cast<unsigned long long>(blinds[randomIn(0, 4)]);

            game->resetPlayers();
            // Now and then a seat sits out, as the table does with a newcomer.
            if (game->players.size() > 2 && poker::drawRandom48() % 100 < 10) {
                game->players[static_cast<size_t>(randomIn(0, static_cast<int>(game->players.size()) - 1))]->folded = true;
            }

            gui.handEnded = false;
            gui.paid = 0;
            gui.startCash.clear();
            for (const poker::Player* p : game->players) gui.startCash[p] = p->cash;
            const int endingsBefore = gui.endings;
            game->newDeal();  // asks for the first turn when the last card is dealt

            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            long frames = 0;
            while (!gui.handEnded) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ADD_FAILURE() << "hand " << hand << " never ended";
                    return report;
                }
                scheduler.update(1.0f / 60.0f);
                if (++frames % 4 == 0) std::this_thread::yield();
            }
            ++report.hands;
            if (gui.showdown) {
                ++report.showdowns;
            } else {
                ++report.foldWins;
            }

            unsigned long long stacks = 0;
            bool wrapped = false;
            for (const poker::Player* p : game->players) {
                stacks += p->cash;
                if (p->cash > chips) wrapped = true;
            }
            const bool ok = stacks == chips && !wrapped && !gui.potsLeftOver && gui.overpaid.empty() &&
                            gui.endings == endingsBefore + 1 &&
                            (gui.showdown || gui.potAtEnd == gui.paid) && game->referenceCount() == 2;
            if (!ok) {
                ADD_FAILURE() << "hand " << hand << ": stacks " << stacks << " of " << chips << ", wrapped "
                              << wrapped << ", pots left " << gui.potsLeftOver << ", endings "
                              << gui.endings - endingsBefore << ", fold pot " << gui.potAtEnd << " paid "
                              << gui.paid << ", references " << game->referenceCount() << " " << gui.overpaid;
                return report;
            }
        }
    }
    return report;
}

inline bool sanitizedRun() {
    const char* flag = std::getenv("NINESEATS_SANITIZED");
    return flag && std::string(flag) == "1";
}

}  // namespace enginetest
