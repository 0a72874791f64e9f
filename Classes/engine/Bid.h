#pragma once
// One seat's contribution to the current betting round.

#include "engine/PokerTypes.h"

namespace poker {

class Player;

struct Bid {
    Player* player = nullptr;  // borrowed for the hand
    Action action = FOLD;      // the seat's latest action this round
    // The seat's total in this round after the action, never the increment.
    unsigned long long amount = 0;
};

}  // namespace poker
