#pragma once
// Turns what a table session sees of a hand into the records of HandEvents.h and tells them,
// in order, to every observer of the table. It keeps each seat's last known stack and round
// total, so an action's chips, an uncalled return and the shares of a pot all come from
// one account of the hand.

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "table/HandEvents.h"
#include "table/SeatMap.h"
#include "table/TableObserver.h"

namespace poker {

class HandRecorder {
public:
    void addObserver(TableObserver& observer);
    void removeObserver(TableObserver& observer);
    bool hasObservers() const { return !observers_.empty(); }

    // A hand begins: its seats (their stacks before the blinds) and roles.
    void handStarted(HandStarted record);
    bool inHand() const { return inHand_; }
    // A seat dealt in this hand.
    bool isDealtIn(int seat) const { return stacks_.contains(seat); }
    unsigned long long knownStack(int seat) const;

    void holeCard(int seat, int card);
    // The hole cards are all out: one record per seat in the order they were dealt.
    void holeCardsDone();
    // A move with the seat's round total and stack after it.
    void action(int seat, GameState street, Action action, unsigned long long roundTotal, unsigned long long stackAfter,
                bool blind, bool timedOut);
    // The seat's stack grew during the round's close: chips of its bid came back.
    void uncalledReturned(int seat, GameState street, unsigned long long stackAfter);
    // The round's bids went into the pots.
    void roundCollected();
    void street(GameState street, const std::vector<int>& newCards);
    void shownHand(ShownHand record);
    void potAwarded(PotAwarded record);
    // The hand's last record, with the stacks of every seat dealt in.
    void handEnded(bool finished, bool showdown, const std::map<int, unsigned long long>& stacks);

    // The hole cards a seat got this hand.
    const std::vector<int>& holeCardsOf(int seat) const;

private:
    std::vector<TableObserver*> observers_;
    bool inHand_ = false;
    long long handNumber_ = 0;
    SeatMap<unsigned long long> stacks_;       // seats dealt in -> last known stack
    SeatMap<unsigned long long> roundTotals_;  // seats that bid this round -> round total
    SeatMap<std::vector<int>> holeCards_;
    std::vector<int> dealOrder_;
    std::vector<int> board_;
};

}  // namespace poker
