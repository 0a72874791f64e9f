#pragma once
// A headless table for self-play: seats K computer players at a table session (the game's
// own, with an empty view, so the chips move by the session's one payout rule), plays hand
// after hand on a scheduler of its own and follows each hand through the session's
// records. After every hand it checks that the chips at the table add up. Each seat may
// play a style of its own; the others play Classic.
//
// A seat that lost its whole stack is refilled to the starting stack before the next
// deal, so every hand is played by all K seats; refills are counted in the expected total.
// The totals are counted in 128 bits, so no sum can wrap; a refill that would put more
// chips in play than the game's 64-bit amounts hold ends the run with an error instead.
//
// Threads: the game applies each answer on the seat's worker that gives it, which asks the
// next seat from there (Game::setAnswersAppliedAtOnce); the calling thread deals, then
// sleeps until the hand has ended and every seat's turn has returned. The records and the
// view are told on the workers, under the game lock; what they keep is read here only
// after that.

#include <chrono>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "engine/WakeWord.h"
#include "stage/base/Scheduler.h"
#include "table/TableObserver.h"
#include "table/TableSession.h"
#include "table/TableView.h"

namespace poker {
struct PlayingStyle;
}  // namespace poker

namespace sim {

// Chip totals of the whole table: the stacks are 64-bit, their sums are not.
using ChipTotal = unsigned __int128;

// The decimal digits of a total.
std::string formatTotal(ChipTotal total);

class SimTable : public poker::TableObserver, private poker::TableView {
public:
    // `styles` (borrowed from the style table) gives seat i its style; seats beyond the list
    // play Classic.
    explicit SimTable(const SimOptions& options, const std::vector<const poker::PlayingStyle*>& styles = {});
    ~SimTable() override;
    SimTable(const SimTable&) = delete;
    SimTable& operator=(const SimTable&) = delete;

    // Keeps the calling thread, and every thread it starts from now on, on the CPU it runs
    // on, with batch scheduling. The seats take turns under the game lock, each waking the
    // next one as it leaves, so only one of them runs at a time: on one CPU the next seat's
    // worker runs as soon as the one that woke it sleeps, instead of waiting for another
    // CPU to wake up for it, and, batch-scheduled, it does not preempt the waker, which
    // still holds the lock.
    static void keepThreadsOnThisCpu();

    // Plays one hand to its end. False when the hand did not finish in time or the chips
    // did not add up afterwards; `error()` says why.
    bool playHand();

    // Borrowed; told every step of the hands from now on, until the table goes.
    void addObserver(poker::TableObserver& observer) { session_.addObserver(observer); }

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

    // TableObserver
    void onPotAwarded(const poker::PotAwarded& pot) override;
    void onHandEnded(const poker::HandEnded& end) override;

private:
    // TableView: shows nothing. Only computer seats sit here, so a human turn is a defect;
    // it ends the wait for the hand, which would otherwise never end.
    void humanToAct(const poker::HumanTurn&) override;

    // False (with `error_` set) when a refill would put more than 2^64 - 1 chips in play.
    bool refillBustedSeats();

    SimOptions options_;
    stage::Scheduler scheduler_;
    poker::TableSession session_;
    // What the wait for the hand's end is waiting for.
    enum HandState : std::uint32_t { HAND_PLAYING, HAND_OVER, HUMAN_ASKED };
    poker::WakeWord handState_{HAND_PLAYING};
    unsigned long long handPaid_ = 0;  // all pots of the hand
    long long handsPlayed_ = 0;
    long long showdowns_ = 0;
    long long foldWins_ = 0;
    long long refills_ = 0;
    unsigned long long largestPot_ = 0;
    ChipTotal expectedChips_ = 0;
    std::string error_;
};

}  // namespace sim
