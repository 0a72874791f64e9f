#pragma once
// The decision of a computer seat that plays a style other than Classic: the same
// situation as BettingPolicy reads (pre-flop table strength, effective strength, pot odds,
// position, seats in the hand, the bet to call against the pot), weighed with a
// PlayingStyle's parameters. A mixed strategy: raises, calls, bluffs and semi-bluffs are
// made with chances, each drawn from `fraction`, so no single threshold can be read off.
//
// Bets are sized as a share of the pot (pre-flop raises as multiples of the big blind),
// rounded down to whole big blinds; a move that would leave no chips behind goes all in.

#include <functional>
#include <vector>

#include "engine/BettingPolicy.h"
#include "engine/PlayingStyle.h"

namespace poker {

class StyledPolicy {
public:
    // A fraction in [0, 1); the seat passes the game's random sequence (drawFraction48).
    using Fraction = std::function<double()>;

    // Starts from FOLD and 0 like BettingPolicy::decide; `situation.dice` is not used.
    static void decide(const PlayingStyle& style, const BettingSituation& situation, const Fraction& fraction,
                       Action& action, unsigned long long& amount);

    // Where the seat sits: 0 last to act after the flop (the button) .. 1 first; 0.5 unknown.
    static double earliness(const BettingSituation& situation);
    // The strength to enter an unraised pot from where the seat sits.
    static double openThreshold(const PlayingStyle& style, const BettingSituation& situation);
    // The chance of a hand of `strength` to clear `threshold`: 1 at or above it, falling
    // linearly to 0 at `blend` below it.
    static double clearChance(double strength, double threshold, double blend);
    // The chance after the flop of winning against every opponent still able to act, a
    // bettor counting one and three quarter times, with a draw's cards to come counted in.
    static double winningChance(const BettingSituation& situation);
    // The chance that a draw's cards come (about 4% an out with two cards to come, 2% with
    // one, at most a half). A strong draw calls whenever this pays the price, whatever the
    // style's margin.
    static double drawShare(const BettingSituation& situation);
    // How many of `activeSeats` (seat numbers) act after `seat` after the flop, with the
    // button at `buttonSeat`; -1 when the button is not known (-1).
    static int seatsActingAfter(int seat, int buttonSeat, const std::vector<int>& activeSeats);
    // The price of a call: toCall / (toCall + pot).
    static double potOdds(unsigned long long toCall, unsigned long long pot);
};

}  // namespace poker
