#pragma once
// A flop at a full table with every seat still in, as the deciding seat reads the game:
// Jc Td on 9h 8c 2d (an open-ended draw), eight opponents who called, raised, called and
// folded earlier in the model, 1,800 in the pot, 200 to call, the button on seat 5.

#include <memory>
#include <vector>

#include "engine/GameInterface.h"
#include "engine/Player.h"
#include "handeval/handeval.h"

namespace bench_support {

class FlopTable : public poker::GameInterface {
public:
    FlopTable() {
        seat = std::make_unique<poker::Player>(this, poker::COMPUTER, 10000, 0);
        for (int id = 1; id <= 8; ++id) others.push_back(std::make_unique<poker::Player>(this, poker::COMPUTER, 10000, id));
        seat->addHoleCard(2 * 13 + 9);
        seat->addHoleCard(1 * 13 + 8);
        board = handeval::cardMask(7) | handeval::cardMask(2 * 13 + 6) | handeval::cardMask(1 * 13 + 0);
        const poker::Action seen[] = {poker::CALL, poker::RAISE, poker::CALL, poker::FOLD};
        for (const auto& p : others) {
            for (poker::Action a : seen) seat->notifyPlayerAction(p.get(), a);
        }
    }
    StdDeck_CardMask getBoardCards() override { return board; }
    poker::GameState getGameState() override { return poker::FLOP; }
    void onPlayerAction(poker::Player*, poker::Action, unsigned long long) override {}
    unsigned long long getTotalPot() override { return 1800; }
    unsigned long long getMaxBid() override { return 200; }
    unsigned long long getPlayerBid(poker::Player*) override { return 0; }
    std::vector<poker::Player*> getActivePlayers() override {
        std::vector<poker::Player*> active{seat.get()};
        for (const auto& p : others) active.push_back(p.get());
        return active;
    }
    unsigned long long getPossibleMinBid() override { return 100; }
    unsigned long long getMinRaiseTotal(poker::Player*) override { return 400; }
    bool mayRaise(poker::Player*) override { return true; }
    int getButtonSeat() override { return 5; }

    StdDeck_CardMask board{};
    std::unique_ptr<poker::Player> seat;
    std::vector<std::unique_ptr<poker::Player>> others;
};

}  // namespace bench_support
