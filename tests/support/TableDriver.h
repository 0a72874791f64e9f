#pragma once
// A table for engine tests: one game on a private scheduler, a recording display, scripted
// computer seats that answer at once, a stacked deck, and a frame loop that runs until the
// hand ends or the human is to act.
//
// By default a seat's turn is decided on the calling thread (TurnsOnCallingThread), so a
// hand is the same sequence of frames every run, with no wall clock involved. Tests of the
// turn threads themselves pass REAL_THREADS: each turn then runs on a thread of its own and
// the frame loop waits for it against a deadline.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Cards.h"
#include "RecordingGui.h"
#include "ScriptedPolicy.h"
#include "TurnsOnCallingThread.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

namespace enginetest {

enum class Turns { CALLING_THREAD, REAL_THREADS };
inline constexpr Turns REAL_THREADS = Turns::REAL_THREADS;

class TableDriver {
public:
    explicit TableDriver(int bigBlind, Turns turns = Turns::CALLING_THREAD)
        : game(stage::make<poker::Game>(&gui, 9, bigBlind, scheduler)) {
        if (turns == Turns::CALLING_THREAD) callingThread_.emplace();
    }

    poker::Player* seat(int id, unsigned long long cash, poker::PlayerType type = poker::COMPUTER) {
        poker::Player* p = game->addPlayer(type, cash, id);
        p->policy = &policy;
        p->clock = &clock;
        p->speedSource = [] { return GAME_SPEED_FAST; };
        return p;
    }

    // Stacks the deck of the next deal: `holes` maps the seats dealt in to their two cards
    // ("Ah Kd"), `board` holds the five community cards in the order they come.
    void stack(const std::map<int, std::string>& holes, const std::string& board) {
        std::vector<std::vector<int>> perSeat;
        for (const auto& [id, names] : holes) perSeat.push_back(cards(names));  // ascending seat
        std::vector<int> order;
        for (size_t round = 0; round < 2; ++round) {
            for (const auto& two : perSeat) order.push_back(two.at(round));
        }
        for (int c : cards(board)) order.push_back(c);
        game->deck.stackNext(order);
    }

    // Deals and asks for the first move, as the table does when the last card lands.
    void deal() {
        gui.clear();
        game->resetPlayers();
        game->newDeal();
        game->nextTurn();
    }

    // Frames until the hand ends or the human is to act; false when that takes more than
    // kFrameLimit frames (turns on the calling thread: one move a frame) or, with real
    // threads, longer than `limit`.
    bool run(std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (int frames = 0; !gui.handEnded && !gui.humanToAct; ++frames) {
            if (callingThread_ ? frames >= kFrameLimit : std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }

    // One frame of the engine; with real threads it also lets a thinking seat run.
    void frame() {
        scheduler.update(1.0f / 60.0f);
        if (!callingThread_) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    // Far more frames than any scripted hand needs (one per move).
    static constexpr int kFrameLimit = 10000;

    unsigned long long chipsOnTable() const {
        unsigned long long total = 0;
        for (const poker::Player* p : game->players) total += p->cash;
        return total;
    }

private:
    // Declared first: installed before any turn can start, restored after the game is gone.
    std::optional<TurnsOnCallingThread> callingThread_;

public:
    stage::Scheduler scheduler;
    RecordingGui gui;
    ScriptedPolicy policy;
    InstantClock clock;
    stage::Ref<poker::Game> game;
};

}  // namespace enginetest
