#pragma once
// The display the rules engine drives (the table scene). The engine calls every operation
// on the main thread only (from its tick, newDeal and nextTurn), never from a seat's
// thread, and names seats by their seat number `id`. The engine never moves winnings of a
// showdown into the stacks: the display pays each Winner.amount itself.

#include <vector>

#include "engine/PokerTypes.h"
#include "engine/Pot.h"
#include "engine/Winner.h"

namespace poker {

class GuiInterface {
public:
    virtual ~GuiInterface() = default;

    // Reference counting of the display object; the engine itself calls neither.
    virtual void retainGui() = 0;
    virtual void releaseGui() = 0;
    // A hole card was dealt; `last` only for the final card of the deal.
    virtual void onPlayerGotCard(int playerId, int card, bool last) = 0;
    // The human is to act with these allowed actions.
    virtual void showPlayerButtons(std::vector<Action> actions) = 0;
    virtual void showCurrentPlayer(int playerId) = 0;
    virtual void showDealer(int playerId) = 0;
    virtual void showBigBlind(int playerId) = 0;
    virtual void showSmallBlind(int playerId) = 0;
    // The showdown result; the stacks are not yet paid.
    virtual void showWinners(std::vector<Winner> winners) = 0;
    // Once per seat in seating-list order at a showdown; both 0 for a folded seat.
    virtual void showHandRank(int playerId, int handType, int handValue) = 0;
    // A bid was applied; a bid that took the whole stack arrives as ALL_IN.
    virtual void showBid(int playerId, Action action, unsigned long long roundTotal) = 0;
    virtual void showCash(int playerId, unsigned long long cash) = 0;
    // The pots after a betting round was collected.
    virtual void showPot(std::vector<Pot> pots) = 0;
    // A new street (never PREFLOP), before its cards are shown.
    virtual void onStateChange(GameState state) = 0;
    virtual void showFlopCards(int card1, int card2, int card3) = 0;
    virtual void showTurnCard(int card) = 0;
    virtual void showRiverCard(int card) = 0;
    // Everybody else folded; `amount` (all pots and bids) is already in the winner's stack.
    virtual void showWinnerAllOpponentsFold(int playerId, unsigned long long amount) = 0;
};

}  // namespace poker
