// A computer seat's decision on a flop at a full table, through the seat as its turn thread
// calls it: the strength against one opponent, and the whole turn() at slow speed (with the
// hand potential) and at fast speed, eight opponents in the model. A seat keeps its
// estimator through a street, so these repeat a later decision of the street; the first
// decision of a street (a new estimator on the board's shared values) is measured apart.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/GameInterface.h"
#include "engine/Player.h"
#include "handeval/handeval.h"

namespace {

using poker::Player;

// A flop with every seat still in: what the deciding seat reads of the game.
class FlopTable : public poker::GameInterface {
public:
    FlopTable() {
        seat = std::make_unique<Player>(this, poker::COMPUTER, 10000, 0);
        for (int id = 1; id <= 8; ++id) others.push_back(std::make_unique<Player>(this, poker::COMPUTER, 10000, id));
        // Jc Td on 9h 8c 2d.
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

    StdDeck_CardMask board{};
    std::unique_ptr<Player> seat;
    std::vector<std::unique_ptr<Player>> others;
};

void BM_SeatHandStrengthFlop(benchmark::State& state) {
    FlopTable table;
    Player* opponent = table.others[0].get();
    for (auto _ : state) benchmark::DoNotOptimize(table.seat->calcHandStrength(opponent));
}
BENCHMARK(BM_SeatHandStrengthFlop)->Unit(benchmark::kMicrosecond);

void turnAt(benchmark::State& state, GameSpeed speed) {
    FlopTable table;
    table.seat->speed = speed;
    for (auto _ : state) {
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}

void BM_SeatTurnSlowFlop(benchmark::State& state) {
    turnAt(state, GAME_SPEED_SLOW);
}
BENCHMARK(BM_SeatTurnSlowFlop)->Unit(benchmark::kMillisecond);

void BM_SeatTurnFastFlop(benchmark::State& state) {
    turnAt(state, GAME_SPEED_FAST);
}
BENCHMARK(BM_SeatTurnFastFlop)->Unit(benchmark::kMicrosecond);

// Two seats' hole cards in turn, so every decision makes the seat's estimator anew.
void BM_SeatFirstTurnOfAStreetFastFlop(benchmark::State& state) {
    FlopTable table;
    table.seat->speed = GAME_SPEED_FAST;
    const StdDeck_CardMask holes[] = {table.seat->holeCards,
                                      handeval::cardMask(3 * 13 + 12) | handeval::cardMask(0 * 13 + 12)};
    size_t next = 0;
    for (auto _ : state) {
        table.seat->holeCards = holes[next];
        next ^= 1;
        poker::Action action = poker::FOLD;
        unsigned long long amount = 0;
        table.seat->turn(action, amount);
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_SeatFirstTurnOfAStreetFastFlop)->Unit(benchmark::kMicrosecond);

}  // namespace
