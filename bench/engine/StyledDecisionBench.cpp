// A computer seat's whole turn with a playing style other than Classic, on a flop at a
// full table with eight opponents in the model: the effective strength, the draw count,
// the position and the styled decision, as the seat's turn thread runs them. The decision
// budget is the hand-potential estimate's 3 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/GameInterface.h"
#include "engine/Player.h"
#include "engine/PlayingStyle.h"
#include "handeval/handeval.h"

namespace {

using poker::Player;

class StyledFlopTable : public poker::GameInterface {
public:
    explicit StyledFlopTable(const char* style) {
        seat = std::make_unique<Player>(this, poker::COMPUTER, 10000, 0);
        seat->style = poker::PlayingStyles::find(style);
        for (int id = 1; id <= 8; ++id) others.push_back(std::make_unique<Player>(this, poker::COMPUTER, 10000, id));
        // Jc Td on 9h 8c 2d: an open-ended draw.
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
    void onPlayerAction(Player*, poker::Action, unsigned long long) override {}
    unsigned long long getTotalPot() override { return 1800; }
    unsigned long long getMaxBid() override { return 200; }
    unsigned long long getPlayerBid(Player*) override { return 0; }
    std::vector<Player*> getActivePlayers() override {
        std::vector<Player*> active{seat.get()};
        for (const auto& p : others) active.push_back(p.get());
        return active;
    }
    unsigned long long getPossibleMinBid() override { return 100; }
    unsigned long long getMinRaiseTotal(Player*) override { return 400; }
    bool mayRaise(Player*) override { return true; }
    int getButtonSeat() override { return 5; }

    StdDeck_CardMask board{};
    std::unique_ptr<Player> seat;
    std::vector<std::unique_ptr<Player>> others;
};

void BM_StyledTurnNormalFlop(benchmark::State& state) {
    StyledFlopTable table("tag");
    table.seat->speed = GAME_SPEED_NORMAL;
    for (auto _ : state) {
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_StyledTurnNormalFlop)->Unit(benchmark::kMicrosecond);

void BM_StyledTurnSlowFlop(benchmark::State& state) {
    StyledFlopTable table("lag");
    table.seat->speed = GAME_SPEED_SLOW;
    for (auto _ : state) {
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_StyledTurnSlowFlop)->Unit(benchmark::kMillisecond);

}  // namespace
