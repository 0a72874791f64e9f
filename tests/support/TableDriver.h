#pragma once
// A table for engine tests: one game on a private scheduler, a recording display, scripted
// computer seats that answer at once, a stacked deck, and a frame loop that runs until the
// hand ends or the human is to act.

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Cards.h"
#include "RecordingGui.h"
#include "ScriptedPolicy.h"
#include "engine/Game.h"
#include "engine/Player.h"
#include "stage/base/Ref.h"
#include "stage/base/Scheduler.h"

namespace enginetest {

class TableDriver {
public:
    explicit TableDriver(int bigBlind) : game(stage::make<poker::Game>(&gui, 9, bigBlind, scheduler)) {}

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

    // Frames until the hand ends or the human is to act; false when that takes too long.
    bool run(std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!gui.handEnded && !gui.humanToAct) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
        }
        return true;
    }

    void frame() {
        scheduler.update(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    unsigned long long chipsOnTable() const {
        unsigned long long total = 0;
        for (const poker::Player* p : game->players) total += p->cash;
        return total;
    }

    stage::Scheduler scheduler;
    RecordingGui gui;
    ScriptedPolicy policy;
    InstantClock clock;
    stage::Ref<poker::Game> game;
};

}  // namespace enginetest
