#pragma once
// A headless table for self-play: seats K computer players in a real poker::Game, plays
// hand after hand on a scheduler of its own, and stands in for the table scene as the
// game's display (it starts the first turn once the cards are out and pays the showdown
// winners). After every hand it checks that the chips at the table add up.
//
// A seat that lost its whole stack is refilled to the starting stack before the next
// deal, so every hand is played by all K seats; refills are counted in the expected total.
// Every step of a hand is told to the observer, if one is set, as the table session tells
// its observers (HandEvents.h); the steps come from what the game shows its display.
//
// The totals are counted in 128 bits, so no sum can wrap; a refill that would put more
// chips in play than the game's 64-bit amounts hold ends the run with an error instead.

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "engine/GuiInterface.h"
#include "stage/base/Scheduler.h"

namespace poker {
class Game;
class Player;
class TableObserver;
struct PlayingStyle;
}  // namespace poker

namespace sim {

// Chip totals of the whole table: the stacks are 64-bit, their sums are not.
using ChipTotal = unsigned __int128;

// The decimal digits of a total.
std::string formatTotal(ChipTotal total);

class SimTable : public poker::GuiInterface {
public:
    // `styles` (borrowed from the style table) gives seat i its style; seats beyond the list
    // play Classic.
    explicit SimTable(const SimOptions& options, const std::vector<const poker::PlayingStyle*>& styles = {});
    ~SimTable() override;
    SimTable(const SimTable&) = delete;
    SimTable& operator=(const SimTable&) = delete;

    // Keeps the calling thread, and every thread it starts from now on, on the CPU it runs
    // on. The game's threads take turns under the game lock, so only one of them runs at a
    // time; on one CPU a new turn thread runs as soon as the main thread yields, instead of
    // waiting for another CPU to wake up for it.
    static void keepThreadsOnThisCpu();

    // Plays one hand to its end. False when the hand did not finish in time or the chips
    // did not add up afterwards; `error()` says why.
    bool playHand();

    // Borrowed; told every step of the hands from now on. Null: nobody.
    void setObserver(poker::TableObserver* observer) { observer_ = observer; }
    // The number the next hand is told by (HandStarted); counts on from there.
    void setNextHandNumber(long long number) { nextHandNumber_ = number; }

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
    void showDealer(int seat) override { buttonSeat_ = seat; }
    void showBigBlind(int seat) override { bigBlindSeat_ = seat; }
    void showSmallBlind(int seat) override { smallBlindSeat_ = seat; }
    void showWinners(std::vector<poker::Winner> winners) override;
    void showHandRank(int, int, int) override {}
    void showBid(int seat, poker::Action action, unsigned long long roundTotal) override;
    void showCash(int, unsigned long long) override {}
    void showPot(std::vector<poker::Pot>) override {}
    void onStateChange(poker::GameState state) override;
    void showFlopCards(int, int, int) override {}
    void showTurnCard(int) override {}
    void showRiverCard(int) override {}
    void showWinnerAllOpponentsFold(int playerId, unsigned long long amount) override;

private:
    // False (with `error_` set) when a refill would put more than 2^64 - 1 chips in play.
    bool refillBustedSeats();
    // The observer's records of the hand in progress.
    void tellHandStarted();
    void tellHandEnded(bool showdown);
    const char* styleNameOf(int seat) const;

    std::vector<const poker::PlayingStyle*> styles_;
    poker::TableObserver* observer_ = nullptr;
    long long nextHandNumber_ = 1;
    bool startTold_ = false;
    int blindsPosted_ = 0;
    int buttonSeat_ = -1;
    int smallBlindSeat_ = -1;
    int bigBlindSeat_ = -1;
    poker::GameState street_ = poker::PREFLOP;
    unsigned long long roundHighest_ = 0;
    std::map<int, unsigned long long> roundTotals_;   // by seat, this round
    std::map<int, unsigned long long> stacksAtStart_;  // by seat, before the blinds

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
