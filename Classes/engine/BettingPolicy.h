#pragma once
// The betting policy of a computer seat: thresholds on the hand strength and on a 0..99
// dice roll, with a bet size proportional to the stack and the strength. A pure function
// of what the seat reads from the game, so it can be checked case by case.
//
// The planned move is then made legal: a raise below the smallest legal total becomes
// that total (all in when the stack does not reach it), and a raise by a seat that may
// only call becomes a call (all in when the call takes the stack).
//
// Departure from the policy's original 32-bit form: the planned bet is a signed 64-bit
// number. For stacks and blinds below 2^31 every result is the same as with a 32-bit bet;
// above that the 32-bit form saturated (or wrapped, for a river all-in) and gave
// meaningless bets, this one keeps computing. Chip totals are assumed below 2^63.

#include "engine/PokerTypes.h"

namespace poker {

// What one decision reads, all taken at the start of the seat's turn.
struct BettingSituation {
    int activePlayers = 1;            // seats that can still act, the deciding one included
    GameState street = PREFLOP;
    double strength = 0.0;            // pre-flop table strength, or the effective strength
    unsigned long long maxBid = 0;    // highest round total
    unsigned long long myBid = 0;     // the seat's own round total
    double potOdds = 0.0;             // maxBid / (maxBid + total pot)
    unsigned long long cash = 0;      // the seat's stack
    unsigned long long minBid = 0;    // the big blind
    int dice = 0;                     // 0..99 (100 only when the draw rounds up)
    // The smallest legal raise total (GameInterface::getMinRaiseTotal); 0 when unknown,
    // then maxBid + minBid.
    unsigned long long minRaiseTotal = 0;
    bool mayRaise = true;             // false: a short all-in left the seat only a call
    // Read by the styles other than Classic only (StyledPolicy).
    unsigned long long totalPot = 0;  // every pot and every bid of this round
    int seatsBehind = -1;             // seats able to act that act after this one after the flop; -1 unknown
    int drawOuts = 0;                 // cards that complete a flush or straight draw (DrawOuts)
};

class BettingPolicy {
public:
    // Picks the action and the round total that goes with it. `action` and `amount` come
    // in as FOLD and 0; a FOLD leaves `amount` as it came.
    static void decide(const BettingSituation& situation, Action& action, unsigned long long& amount);

    // Makes a planned move legal under the raise rule (see the header's comment).
    static void makeLegal(const BettingSituation& situation, Action& action, unsigned long long& amount);

    // The planned number of chips to add on top of the call, before the stack check.
    static long long plannedBet(const BettingSituation& situation);

    // The dice of one lrand48 draw (0 .. 2^31 - 1), in single precision: 0..99, and 100
    // for the few largest draws, which round up to 1.0.
    static int diceFromDraw(long draw);
    // One dice roll from the process's shared random sequence.
    static int rollDice();

    // bet / (bet + pot); 0 when both are 0.
    static double potOdds(unsigned long long bet, unsigned long long pot);
};

}  // namespace poker
