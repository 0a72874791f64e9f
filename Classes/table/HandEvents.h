#pragma once
// The steps of one hand at a table, as plain records: what the table session tells its
// observers (the hand history, the player's statistics) in the order things happened.
// Seats are named by their seat number (0..8, the human at 0); amounts are chips.
//
// A hand's records arrive in this order: HandStarted; the blinds as ActionTaken (with
// `blind` set); one HoleCardsDealt per seat dealt in; then ActionTaken, StreetDealt and
// UncalledReturned as they happen; at a showdown one ShownHand per seat that reached it;
// one PotAwarded per pot that held chips (the main pot first); HandEnded last.
//
// Chip flow: a seat's stack at HandEnded is its stack at HandStarted, less every
// `added` of its ActionTaken records, plus its UncalledReturned amounts and its shares
// of the PotAwarded records. Nothing else moves chips during a hand.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PokerTypes.h"

namespace poker {

// One seat as the hand began.
struct SeatAtStart {
    int seat = 0;
    std::string name;
    int profileId = -1;  // the opponent's roster id; -1 for the human
    std::string style;   // the opponent's playing style; empty where there is none
    int avatar = 0;      // the picture the seat was shown with; 0 where not known
    bool human = false;
    unsigned long long stack = 0;  // before the blinds
};

struct HandStarted {
    long long handNumber = 0;     // counts the session's hands from 1
    std::int64_t startedAt = 0;   // seconds since the epoch (wall clock)
    unsigned long long smallBlind = 0;
    unsigned long long bigBlind = 0;
    int buttonSeat = -1;
    int smallBlindSeat = -1;
    int bigBlindSeat = -1;
    std::vector<SeatAtStart> seats;  // the seats dealt in, in seat order
};

struct HoleCardsDealt {
    int seat = 0;
    int cards[2] = {-1, -1};  // card indices 0..51
};

// One move, a posted blind included.
struct ActionTaken {
    int seat = 0;
    GameState street = PREFLOP;
    Action action = FOLD;              // a blind is recorded as BET with `blind` set
    bool blind = false;
    bool timedOut = false;             // the human's turn clock ran out and acted
    unsigned long long highestBefore = 0;  // the round's highest total before this move
    unsigned long long roundTotal = 0;     // the seat's round total after the move
    unsigned long long added = 0;          // chips this move took from the stack
    unsigned long long stackAfter = 0;
};

// A new street's cards.
struct StreetDealt {
    GameState street = FLOP;    // FLOP, TURN or RIVER
    std::vector<int> newCards;  // three on the flop, one after
    std::vector<int> board;     // the whole board after the street's cards
};

// Chips of a round's highest bid that nobody matched, back to their seat.
struct UncalledReturned {
    int seat = 0;
    GameState street = PREFLOP;
    unsigned long long amount = 0;
    unsigned long long stackAfter = 0;
};

// A seat's hand at the showdown.
struct ShownHand {
    int seat = 0;
    int cards[2] = {-1, -1};
    int handType = 0;             // hand value >> 24
    std::uint32_t handValue = 0;
    std::vector<int> bestCards;   // the cards that make the hand
};

struct PotShare {
    int seat = 0;
    unsigned long long amount = 0;
};

// One pot paid out: index 0 is the main pot, 1.. the side pots in the order they arose.
struct PotAwarded {
    int index = 0;
    unsigned long long amount = 0;
    std::vector<int> contributors;  // seats with chips in it, folded ones included
    std::vector<PotShare> winners;  // the shares add up to `amount`
    bool showdown = false;          // false: everybody else folded
};

struct HandEnded {
    long long handNumber = 0;
    bool finished = true;  // false: cut off (the table was left mid-hand)
    bool showdown = false;
    std::vector<PotShare> stacks;  // every seat dealt in: seat and stack at the end
};

}  // namespace poker
