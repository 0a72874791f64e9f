#include "engine/StyledPolicy.h"

#include <algorithm>
#include <cmath>

namespace poker {

namespace {

// Where the last third of the seats begins, for steals and light re-raises.
constexpr double kLatePosition = 1.0 / 3.0;
// An unraised pre-flop pot is raised to this many big blinds at least.
constexpr unsigned long long kOpenRaiseBlinds = 3;
// A re-raise pre-flop goes to this many times the raise.
constexpr unsigned long long kReRaiseTimes = 3;
// Draws: the chance each out adds with two cards to come and with one,
// and the most a draw adds.
constexpr double kOutShareFlop = 0.04;
constexpr double kOutShareTurn = 0.02;
constexpr double kMostDrawShare = 0.5;
// How many opponents more a bettor counts for in the chance of winning against it.
constexpr double kBettorWeight = 0.75;
// Draws worth a semi-bluff: open-ended straight or flush draws.
constexpr int kStrongDrawOuts = 8;
// Bluffs are made at the style's rate into this many opponents or fewer, at half of it
// into up to kMostBluffedOpponents, never into more.
constexpr int kFullyBluffedOpponents = 2;
constexpr int kMostBluffedOpponents = 4;
// A pre-flop call must win at least this much more often than the price asks.
constexpr double kPreflopPriceMargin = 0.1;

unsigned long long roundedToBlinds(unsigned long long chips, unsigned long long blind) {
    if (blind == 0 || chips < blind) return chips;
    return chips - chips % blind;
}

// One decision's moves: turns round totals into the action the game expects.
class Moves {
public:
    Moves(const BettingSituation& s, Action& action, unsigned long long& amount)
        : s_(s), action_(action), amount_(amount) {}

    void fold() { action_ = FOLD; }
    void check() {
        action_ = CHECK;
        amount_ = s_.myBid;
    }
    void call() {
        if (s_.maxBid - s_.myBid >= s_.cash) {
            allIn();
            return;
        }
        action_ = CALL;
        amount_ = s_.maxBid;
    }
    // Bets or raises to the round total `target`; at least a raise by the highest bid (or by
    // the big blind when nobody bid), and all in when the stack does not cover it.
    void raiseTo(unsigned long long target) {
        const unsigned long long floor = s_.maxBid + std::max(s_.maxBid, s_.minBid);
        target = std::max(target, floor);
        if (target - s_.myBid >= s_.cash) {
            allIn();
            return;
        }
        action_ = s_.maxBid == 0 ? BET : RAISE;
        amount_ = target;
    }

private:
    void allIn() {
        action_ = ALL_IN;
        amount_ = s_.cash + s_.myBid;
    }

    const BettingSituation& s_;
    Action& action_;
    unsigned long long& amount_;
};

void decidePreflop(const PlayingStyle& style, const BettingSituation& s, const StyledPolicy::Fraction& fraction,
                   Moves& moves) {
    const double strength = s.strength;
    const unsigned long long toCall = s.maxBid - s.myBid;
    const double threshold = StyledPolicy::openThreshold(style, s);
    const bool raised = s.maxBid > s.minBid;
    const unsigned long long openTo =
        std::max(kOpenRaiseBlinds * s.minBid, s.maxBid + roundedToBlinds(s.totalPot, s.minBid));

    if (!raised) {
        const double enter = StyledPolicy::clearChance(strength, threshold, style.blend);
        if (toCall == 0) {
            // The big blind's option: nothing to pay, so the only question is a raise.
            if (fraction() < enter * style.openRaise) {
                moves.raiseTo(openTo);
            } else {
                moves.check();
            }
            return;
        }
        // Only the blinds in the pot: nobody has entered before this seat.
        const bool unopened = s.totalPot <= s.minBid + s.minBid / 2;
        if (unopened && StyledPolicy::earliness(s) <= kLatePosition && fraction() < style.steal) {
            moves.raiseTo(openTo);
        } else if (fraction() < enter) {
            if (fraction() < style.openRaise) {
                moves.raiseTo(openTo);
            } else {
                moves.call();
            }
        } else {
            moves.fold();
        }
        return;
    }

    if (toCall == 0) {
        moves.check();
        return;
    }
    const double price = StyledPolicy::potOdds(toCall, s.totalPot);
    if (strength >= style.threeBet && fraction() < style.threeBetRate) {
        moves.raiseTo(kReRaiseTimes * s.maxBid);
    } else if (strength >= price + kPreflopPriceMargin &&
               fraction() < StyledPolicy::clearChance(strength, threshold + style.callRaise, style.blend)) {
        moves.call();
    } else if (StyledPolicy::earliness(s) <= kLatePosition && fraction() < style.threeBetBluff) {
        moves.raiseTo(kReRaiseTimes * s.maxBid);
    } else {
        moves.fold();
    }
}

void decideAfterFlop(const PlayingStyle& style, const BettingSituation& s, const StyledPolicy::Fraction& fraction,
                     Moves& moves) {
    const int opponents = std::max(1, s.activePlayers - 1);
    const double against = std::pow(s.strength, opponents);
    const bool strongDraw = s.drawOuts >= kStrongDrawOuts && s.street != RIVER;
    const unsigned long long toCall = s.maxBid - s.myBid;

    if (toCall == 0) {
        const unsigned long long size = roundedToBlinds(
            static_cast<unsigned long long>(style.betPot * static_cast<double>(s.totalPot)), s.minBid);
        const double bluff = opponents <= kFullyBluffedOpponents ? style.bluff
                             : opponents <= kMostBluffedOpponents ? style.bluff / 2
                                                                  : 0.0;
        const bool bets = (against >= style.valueBet && fraction() < style.betRate) ||
                          (strongDraw && fraction() < style.semiBluff) || fraction() < bluff;
        if (bets) {
            moves.raiseTo(s.myBid + std::max(size, s.minBid));
        } else {
            moves.check();
        }
        return;
    }

    const unsigned long long raiseSize = roundedToBlinds(
        static_cast<unsigned long long>(style.betPot * static_cast<double>(s.totalPot + toCall)), s.minBid);
    const double price = StyledPolicy::potOdds(toCall, s.totalPot);
    if ((against >= style.raiseValue && fraction() < style.raiseRate) ||
        (strongDraw && fraction() < style.semiBluff / 2)) {
        moves.raiseTo(s.maxBid + raiseSize);
    } else if (StyledPolicy::winningChance(s) >= price + style.callMargin || (strongDraw && StyledPolicy::drawShare(s) >= price) ||
               fraction() < style.stickiness) {
        moves.call();
    } else {
        moves.fold();
    }
}

}  // namespace

double StyledPolicy::potOdds(unsigned long long toCall, unsigned long long pot) {
    return BettingPolicy::potOdds(toCall, pot);
}

int StyledPolicy::seatsActingAfter(int seat, int buttonSeat, const std::vector<int>& activeSeats) {
    if (buttonSeat < 0) return -1;
    // Order of play after the flop: the first seat after the button leads, the button acts last.
    constexpr int kWrap = 1 << 16;
    const auto order = [buttonSeat](int s) { return (s - buttonSeat - 1 + kWrap) % kWrap; };
    int after = 0;
    for (int other : activeSeats) {
        if (other != seat && order(other) > order(seat)) ++after;
    }
    return after;
}

double StyledPolicy::earliness(const BettingSituation& s) {
    if (s.seatsBehind < 0) return 0.5;
    if (s.activePlayers <= 1) return 0.0;
    return std::clamp(static_cast<double>(s.seatsBehind) / (s.activePlayers - 1), 0.0, 1.0);
}

double StyledPolicy::openThreshold(const PlayingStyle& style, const BettingSituation& s) {
    return style.openLate + (style.openEarly - style.openLate) * earliness(s);
}

double StyledPolicy::clearChance(double strength, double threshold, double blend) {
    if (strength >= threshold) return 1.0;
    if (blend <= 0.0 || strength <= threshold - blend) return 0.0;
    return (strength - (threshold - blend)) / blend;
}

double StyledPolicy::drawShare(const BettingSituation& s) {
    double perOut = 0.0;
    if (s.street == FLOP) perOut = kOutShareFlop;
    if (s.street == TURN) perOut = kOutShareTurn;
    return std::min(kMostDrawShare, perOut * s.drawOuts);
}

double StyledPolicy::winningChance(const BettingSituation& s) {
    // The strength is measured against random hands; a seat that bets holds better than
    // that, so facing a bet the bettor counts as more than one opponent.
    const double opponents = std::max(1, s.activePlayers - 1) + (s.maxBid > s.myBid ? kBettorWeight : 0.0);
    const double against = std::pow(s.strength, opponents);
    return against + (1.0 - against) * drawShare(s);
}

void StyledPolicy::decide(const PlayingStyle& style, const BettingSituation& situation, const Fraction& fraction,
                          Action& action, unsigned long long& amount) {
    Moves moves(situation, action, amount);
    if (situation.street == PREFLOP) {
        decidePreflop(style, situation, fraction, moves);
    } else {
        decideAfterFlop(style, situation, fraction, moves);
    }
}

}  // namespace poker
