#pragma once
// A headless table for self-play: seats K computer players in a real poker::Game, plays
// hand after hand on a scheduler of its own, and stands in for the table scene as the
// game's display (it starts the first turn once the cards are out and pays the showdown
// winners). After every hand it checks that the chips at the table add up.
//
// A seat that lost its whole stack is refilled to the starting stack before the next
// deal, so every hand is played by all K seats; refills are counted in the expected total.
// The totals are counted in 128 bits, so no sum can wrap; a refill that would put more
// chips in play than the game's 64-bit amounts hold ends the run with an error instead.

#include <chrono>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "engine/GuiInterface.h"
#include "stage/base/Scheduler.h"

namespace poker {
class Game;
class Player;
}  // namespace poker

namespace sim {

// Chip totals of the whole table: the stacks are 64-bit, their sums are not.
using ChipTotal = unsigned __int128;

// The decimal digits of a total.
std::string formatTotal(ChipTotal total);

class SimTable : public poker::GuiInterface {
public:
    explicit SimTable(const SimOptions& options);
    ~SimTable() override;
    SimTable(const SimTable&) = delete;
    SimTable& operator=(const SimTable&) = delete;

    // Keeps the calling thread, and every thread it starts from now on, on the CPU it runs
    // on, with batch scheduling. The game's threads take turns under the game lock, so only
    // one of them runs at a time; on one CPU a seat's worker runs as soon as the main thread
    // waits, instead of waiting for another CPU to wake up for it, and a thread it wakes
    // does not preempt it.
    static void keepThreadsOnThisCpu();

    // Plays one hand to its end. False when the hand did not finish in time or the chips
    // did not add up afterwards; `error()` says why.
    bool playHand();

    long long handsPlayed() const { return handsPlayed_; }
    long long showdowns() const { return showdowns_; }
    long long foldWins() const { return foldWins_; }
    long long refills() const { return refills_; }
    unsigned long long largestPot() const { return largestPot_; }
    ChipTotal expectedChips() const { return expectedChips_; }
    ChipTotal chipsAtTable() const;
    // Seat number and stack of every seat, in seat order.
    std::vector<std::pair<int, unsigned long long>> stacks() const;
    const std::string& error() const { return error_; }

    // GuiInterface
    void retainGui() override {}
    void releaseGui() override {}
    void onPlayerGotCard(int playerId, int card, bool last) override;
    void showPlayerButtons(std::vector<poker::Action> actions) override;
    void showCurrentPlayer(int) override {}
    void showDealer(int) override {}
    void showBigBlind(int) override {}
    void showSmallBlind(int) override {}
    void showWinners(std::vector<poker::Winner> winners) override;
    void showHandRank(int, int, int) override {}
    void showBid(int, poker::Action, unsigned long long) override {}
    void showCash(int, unsigned long long) override {}
    void showPot(std::vector<poker::Pot>) override {}
    void onStateChange(poker::GameState) override {}
    void showFlopCards(int, int, int) override {}
    void showTurnCard(int) override {}
    void showRiverCard(int) override {}
    void showWinnerAllOpponentsFold(int playerId, unsigned long long amount) override;

private:
    // False (with `error_` set) when a refill would put more than 2^64 - 1 chips in play.
    bool refillBustedSeats();

    SimOptions options_;
    stage::Scheduler scheduler_;
    poker::Game* game_;  // holds the creator's reference until the destructor lets go
    bool dealt_ = false;
    bool handOver_ = false;
    long long handsPlayed_ = 0;
    long long showdowns_ = 0;
    long long foldWins_ = 0;
    long long refills_ = 0;
    unsigned long long largestPot_ = 0;
    ChipTotal expectedChips_ = 0;
    std::string error_;
};

}  // namespace sim
