#pragma once
// A replaceable way for a computer seat to choose its move, used instead of the seat's own
// betting decision when one is set (scripted seats in tests, random seats in soaks).
// Called on the seat's turn thread with the game lock held; it reads the game only
// through seat.game and must not touch the display.

#include "engine/PokerTypes.h"

namespace poker {

class Player;

class TurnPolicy {
public:
    virtual ~TurnPolicy() = default;
    // Starts from FOLD and 0; `amount` is the seat's round total after the move.
    virtual void decide(Player& seat, Action& action, unsigned long long& amount) = 0;
};

}  // namespace poker
