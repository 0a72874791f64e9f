#pragma once
// The game as a seat sees it. A computer seat calls these from its turn thread while it
// holds the game lock; the human's moves come through the game on the main thread.

#include <vector>

#include "engine/PokerTypes.h"
#include "handeval/handeval.h"

namespace poker {

class Player;

class GameInterface {
public:
    virtual ~GameInterface() = default;

    // The community cards dealt so far (empty before the flop).
    virtual StdDeck_CardMask getBoardCards() = 0;
    virtual GameState getGameState() = 0;
    // A seat announces its move: every seat is told at once, the bid is queued and applied
    // by the game's next tick. `amount` is the seat's round total after the move.
    virtual void onPlayerAction(Player* player, Action action, unsigned long long amount) = 0;
    // All pots plus every bid of the current round.
    virtual unsigned long long getTotalPot() = 0;
    // The highest round total, 0 when nobody has bid this round.
    virtual unsigned long long getMaxBid() = 0;
    // The seat's round total, 0 when it has not bid this round.
    virtual unsigned long long getPlayerBid(Player* player) = 0;
    // The seats that can still act (neither folded nor all in), in seating-list order.
    virtual std::vector<Player*> getActivePlayers() = 0;
    // How many seats can still act: getActivePlayers().size(), which a game can count
    // without making the list.
    virtual int countActivePlayers() { return static_cast<int>(getActivePlayers().size()); }
    // The big blind of this hand, also the smallest opening bet.
    virtual unsigned long long getPossibleMinBid() = 0;
    // The smallest round total `player` may bet or raise to: the highest total plus the
    // larger of the big blind and the round's largest full raise, or the seat's whole
    // stack (its bid plus its chips) when that is less.
    virtual unsigned long long getMinRaiseTotal(Player* player) = 0;
    // False when `player` may only call or fold: it has acted since the last full raise
    // and faces less than a full raise more (a short all-in does not reopen the betting).
    virtual bool mayRaise(Player* player) = 0;
    // The seat number of this hand's button; -1 when not known (stand-ins in tests).
    virtual int getButtonSeat() { return -1; }
};

}  // namespace poker
