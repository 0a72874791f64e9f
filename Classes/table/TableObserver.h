#pragma once
// Who wants to know what happened at a table (the hand history, the player's statistics):
// told every step of every hand, in order, on the main thread, by the table session. An
// observer only reads; it moves no chips and calls nothing back during a call. Every
// operation does nothing by default, so an observer overrides what it needs.

#include "table/HandEvents.h"

namespace poker {

class TableObserver {
public:
    virtual ~TableObserver() = default;

    virtual void onHandStarted(const HandStarted&) {}
    virtual void onHoleCards(const HoleCardsDealt&) {}
    virtual void onAction(const ActionTaken&) {}
    virtual void onStreet(const StreetDealt&) {}
    virtual void onUncalledReturned(const UncalledReturned&) {}
    virtual void onShownHand(const ShownHand&) {}
    virtual void onPotAwarded(const PotAwarded&) {}
    virtual void onHandEnded(const HandEnded&) {}
};

}  // namespace poker
