#pragma once
// A fixed situation for one computer seat's decision: the board, the street and the bids
// as the seat reads them through GameInterface, with the other seats still able to act.
// Single-threaded: the tests call the seat's operations directly.

#include <map>
#include <memory>
#include <vector>

#include "engine/GameInterface.h"
#include "engine/Player.h"

namespace enginetest {

class SeatSituation : public poker::GameInterface {
public:
    // The deciding seat (a computer at seat 0) and `others` more seats that can act.
    explicit SeatSituation(int others = 2, unsigned long long cash = 10000) {
        seat = std::make_unique<poker::Player>(this, poker::COMPUTER, cash, 0);
        for (int i = 0; i < others; ++i) {
            opponents.push_back(std::make_unique<poker::Player>(this, poker::COMPUTER, cash, i + 1));
        }
    }

    StdDeck_CardMask getBoardCards() override { return board; }
    poker::GameState getGameState() override { return state; }
    void onPlayerAction(poker::Player*, poker::Action, unsigned long long) override {}
    unsigned long long getTotalPot() override { return totalPot; }
    unsigned long long getMaxBid() override { return maxBid; }
    unsigned long long getPlayerBid(poker::Player* player) override {
        return player == seat.get() ? myBid : 0;
    }
    std::vector<poker::Player*> getActivePlayers() override {
        std::vector<poker::Player*> active{seat.get()};
        for (const auto& p : opponents) active.push_back(p.get());
        return active;
    }
    unsigned long long getPossibleMinBid() override { return bigBlind; }
    unsigned long long getMinRaiseTotal(poker::Player*) override {
        return minRaiseTotal != 0 ? minRaiseTotal : maxBid + bigBlind;
    }
    bool mayRaise(poker::Player*) override { return raiseAllowed; }

    StdDeck_CardMask board{};
    poker::GameState state = poker::PREFLOP;
    unsigned long long totalPot = 0;
    unsigned long long maxBid = 0;
    unsigned long long myBid = 0;
    unsigned long long bigBlind = 100;
    unsigned long long minRaiseTotal = 0;  // 0: the highest bid plus the big blind
    bool raiseAllowed = true;

    std::unique_ptr<poker::Player> seat;
    std::vector<std::unique_ptr<poker::Player>> opponents;
};

}  // namespace enginetest
