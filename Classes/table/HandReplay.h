#pragma once
// A kept hand played again: the record cut into steps (the seats, each blind, the deal, each
// move, each uncalled return, each street's cards, the showdown, each pot paid), the table
// as it stood after any step (every seat's stack and bet, the pots, the board, which cards lie face up),
// and the calls a table view gets to show it, the same calls a live hand makes. It reads
// the record only, never the engine.
//
// Where it departs from what a reader might assume:
//   - A step back is the table shown again from the deal up to that step; nothing is undone.
//   - Bets go into the pots at the next street, at the showdown or, after a fold win, as
//     the first pot is paid. The pots before the last collection are worked out from the
//     chips each seat has put in (a side pot at every all-in level); the last collection
//     shows the record's own pots.
//   - An opponent's cards lie face up only from the showdown on and only when they were
//     shown down; the human's always; every card with the show-all switch. A folded
//     seat's cards leave the table, as they do in a live hand, except with the switch:
//     then they stay face up, so that the player sees who folded what.
//   - An unfinished hand (the table was left) ends with the chips still in the middle.
//
// A plain value; copies are independent.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "table/HandRecord.h"
#include "table/TableView.h"

namespace poker {

// A table view that can also turn a seat's cards over: what a replay's show-all switch and
// its showdown need, which a live table does as it announces.
class ReplayView : public TableView {
public:
    virtual void holeCardsTurned(int /*seat*/, bool /*faceUp*/) {}
};

// SEATS: the players and the button, before the blinds; DEAL: the hole cards, after them.
enum class ReplayStepKind { SEATS, DEAL, ACTION, RETURN, STREET, SHOWDOWN, POT };

struct ReplayStep {
    ReplayStepKind kind = ReplayStepKind::SEATS;
    std::size_t index = 0;     // into the record's actions, returns or pots
    GameState street = PREFLOP;
};

struct ReplaySeat {
    int seat = 0;
    std::string name;
    bool human = false;
    unsigned long long stack = 0;
    unsigned long long bet = 0;  // in front of the seat this round
    bool folded = false;
    bool faceUp = false;
    int cards[2] = {-1, -1};
    unsigned long long putIn = 0;  // over the whole hand, less what came back
};

struct ReplayState {
    std::size_t step = 0;
    GameState street = PREFLOP;
    int actingSeat = -1;  // the seat whose move the step is; -1 for other steps
    std::vector<ReplaySeat> seats;  // in seat order
    std::vector<int> board;
    std::vector<std::uint64_t> pots;  // in the middle, main pot first; paid ones leave
    bool showdown = false;

    const ReplaySeat* seat(int seatNumber) const;
    unsigned long long chipsOnTable() const;  // stacks, bets and pots together
};

class HandReplay {
public:
    // The avatar a seat is shown with; avatar 1 for all without one.
    using AvatarOf = std::function<int(const SeatRecord&)>;

    explicit HandReplay(HandRecord record, const AvatarOf& avatarOf = {});

    const HandRecord& record() const { return record_; }
    std::size_t stepCount() const { return steps_.size(); }
    const ReplayStep& step(std::size_t k) const { return steps_.at(k); }
    // The first step that shows `street`'s cards, or of the showdown; stepCount() when the
    // hand did not get there.
    std::size_t firstStepOf(ReplayStepKind kind, GameState street = PREFLOP) const;
    // What the step was, in a few words: "Bob raises to 300", "Flop", "Bob wins 1,550".
    std::string describe(std::size_t k) const;

    // The table after step k (k past the last is the last).
    ReplayState stateAt(std::size_t k, bool showAll) const;

    // Shows an empty view the table after step k: the seats, the deal and every step up to k.
    void showUpTo(ReplayView& view, std::size_t k, bool showAll) const;
    // Shows step k on a view that shows step k - 1. A pot paid is announced, not collected
    // again: the view takes its amount off what it shows, as a live table does.
    void showStep(ReplayView& view, std::size_t k, bool showAll) const;

private:
    void buildSteps();
    void apply(ReplayState& state, std::size_t k, bool showAll) const;
    // The round's bets into the pots: the record's pots at the last collection.
    void collect(ReplayState& state, bool last) const;
    bool isLastCollection(std::size_t k) const;
    bool collectsBeforePaying(const ReplayStep& step, const ReplayState& before) const;
    std::string seatName(int seat) const;

    HandRecord record_;
    std::vector<int> avatars_;  // by the record's seats
    std::vector<ReplayStep> steps_;
};

}  // namespace poker
