#pragma once
// Which action buttons the human gets for a list of allowed actions, with their captions
// and the bet picker's range: a pure decision over the numbers of the turn, so the table
// only copies the plan onto its widgets.
//
// Where it departs from what a reader may assume:
// - When the smallest raise is the whole stack or more, the raise button offers "All in"
//   with the picker fixed at the stack, but the call button stays as the allowed actions
//   set it: a call that costs one chip less than the stack is still a call.
// - The raise tags are the engine's action values: 3 bet, 4 raise, 5 all in.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PokerTypes.h"

namespace poker {

// The raise button's tag tells what a confirm sends.
enum RaiseTag : int { RAISE_TAG_NONE = 0, RAISE_TAG_BET = 3, RAISE_TAG_RAISE = 4, RAISE_TAG_ALL_IN = 5 };

// The numbers of the human's turn, read from the game.
struct TurnNumbers {
    std::uint64_t possibleMinBid = 0;  // the smallest opening bet
    std::uint64_t humanBid = 0;        // the human's bid in this round (u)
    std::uint64_t maxBid = 0;          // the round's highest bid (w)
    std::uint64_t cash = 0;            // the human's stack (s)
    std::uint64_t totalPot = 0;
    // The game's smallest legal bet or raise total for the human (getMinRaiseTotal).
    std::uint64_t minRaiseTotal = 0;
};

struct ActionButtonsPlan {
    bool fold = false;
    bool check = false;
    bool call = false;
    bool raise = false;
    int raiseTag = RAISE_TAG_NONE;
    std::string raiseCaption;  // empty: the caption stays
    std::string callCaption;   // "Call\n<amount>" when the call button is on
    bool pickerUsed = false;   // a bet or raise was offered
    std::uint64_t pickerMin = 0, pickerMax = 0, pickerValue = 0, potValue = 0;
    std::uint64_t callValue = 0;  // what the human must add to call, for the pot shortcuts
};

// The chips above the own bid that reach the game's smallest legal total, as the picker
// counts them (the amount sent is the picker's value plus the human's bid).
std::uint64_t smallestRaise(const TurnNumbers& turn);

ActionButtonsPlan planActionButtons(const std::vector<Action>& actions, const TurnNumbers& turn);

// The caption text of the raise button for a tag; empty for an unknown tag.
const char* raiseCaptionFor(int raiseTag);

}  // namespace poker
