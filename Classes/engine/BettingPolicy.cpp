#include "engine/BettingPolicy.h"

#include <algorithm>
#include <limits>

#include "profile/Random48.h"

namespace poker {

namespace {

// Bet sizes are rounded down to these steps above them.
constexpr long long kCoarseStep = 1000;
constexpr long long kFineStep = 100;

// Strength bands of the policy.
constexpr double kWeak = 0.5;
constexpr double kMiddling = 0.7;
constexpr double kRiverShove = 0.8;

// Dice thresholds: the move is made when the dice exceed them.
constexpr int kRiverShoveDice = 40;
constexpr int kOpenWeakDice = 95;
constexpr int kOpenMiddlingDice = 85;
constexpr int kOpenStrongRiverDice = 40;
constexpr int kOpenStrongDice = 60;
constexpr int kFacingWeakCallDice = 85;
constexpr int kFacingMiddlingRaiseDice = 90;
constexpr int kFacingStrongRaiseDice = 70;

constexpr long long kMaxBet = std::numeric_limits<long long>::max();

// Truncates towards zero and saturates at the range of the bet.
long long saturatingBet(double chips) {
    if (!(chips > 0.0)) return 0;  // also NaN
    // As a double the limit rounds up to 2^63, so >= also stops that value, whose cast would be
    // undefined.
    if (chips >= static_cast<double>(kMaxBet)) return kMaxBet;
    return static_cast<long long>(chips);
}

long long betOfChips(unsigned long long chips) {
    return chips > static_cast<unsigned long long>(kMaxBet) ? kMaxBet : static_cast<long long>(chips);
}

}  // namespace

long long BettingPolicy::plannedBet(const BettingSituation& s) {
    // With 9000 chips, strength 0.5 and 2 active players this gives 2250, rounded down to 2000
    // below; 850 would become 800.
    long long bet = saturatingBet(static_cast<double>(s.cash) * s.strength / s.activePlayers);
    if (bet > kCoarseStep) {
        bet -= bet % kCoarseStep;
    } else if (bet > kFineStep) {
        bet -= bet % kFineStep;
    }
    if (s.myBid + static_cast<unsigned long long>(bet) < s.minBid) bet = betOfChips(s.minBid);
    if (s.street == RIVER && s.strength >= kRiverShove && s.dice > kRiverShoveDice) bet = betOfChips(s.cash);
    return bet;
}

namespace {

// With no bet to match: bet or raise by the dice for the hand's strength band, else check.
void decideOpening(const BettingSituation& s, bool allIn, unsigned long long betChips, Action& action,
                   unsigned long long& amount) {
    int threshold = kOpenStrongDice;
    if (s.strength < kWeak) {
        threshold = kOpenWeakDice;
    } else if (s.strength < kMiddling) {
        threshold = kOpenMiddlingDice;
    } else if (s.street == RIVER) {
        threshold = kOpenStrongRiverDice;
    }
    if (s.dice > threshold) {
        action = allIn ? ALL_IN : RAISE;
        amount = s.myBid + betChips;
    } else {
        action = CHECK;
        amount = s.myBid;
    }
    if (s.myBid == 0 && action == RAISE) action = BET;
}

// Facing a bet: raise by the dice for the strength band, else call when the pot odds allow.
void decideFacingBet(const BettingSituation& s, bool allIn, unsigned long long betChips, Action& action,
                     unsigned long long& amount) {
    const double strength = s.strength;
    const auto raise = [&] {
        action = allIn ? ALL_IN : RAISE;
        amount = s.maxBid + betChips;
    };
    const auto potOddsCall = [&] {
        // The odds are compared in single precision.
        if (strength < static_cast<double>(static_cast<float>(s.potOdds))) {
            action = FOLD;
        } else {
            action = CALL;
            amount = s.maxBid;
        }
    };
    if (strength < kWeak) {
        if (s.dice > kFacingWeakCallDice) {
            potOddsCall();
        } else {
            action = FOLD;
        }
    } else if (strength < kMiddling) {
        if (s.dice > kFacingMiddlingRaiseDice) {
            raise();
        } else {
            potOddsCall();
        }
    } else if (s.dice > kFacingStrongRaiseDice) {
        raise();
    } else {
        potOddsCall();
    }
}

}  // namespace

void BettingPolicy::decide(const BettingSituation& s, Action& action, unsigned long long& amount) {
    const unsigned long long max = s.maxBid;
    const unsigned long long mine = s.myBid;
    const unsigned long long cash = s.cash;

    long long bet = plannedBet(s);
    // Sums below are unsigned and wrap like the chips they stand for: a negative bet (a stack
    // that does not even cover the call) still gives max + bet = mine + cash.
    const bool allInFlag = cash < (max - mine) + static_cast<unsigned long long>(bet);
    if (allInFlag) bet = static_cast<long long>(mine + cash - max);
    const unsigned long long betChips = static_cast<unsigned long long>(bet);

    if (mine == max) {
        decideOpening(s, allInFlag, betChips, action, amount);
    } else {
        decideFacingBet(s, allInFlag, betChips, action, amount);
    }

    if (action != FOLD && (allInFlag || amount - mine >= cash)) {
        action = ALL_IN;
        amount = cash + mine;
    }
    makeLegal(s, action, amount);
}

void BettingPolicy::makeLegal(const BettingSituation& s, Action& action, unsigned long long& amount) {
    const unsigned long long max = s.maxBid;
    const unsigned long long whole = s.myBid + s.cash;
    if (action == FOLD || action == CHECK || action == CALL || amount <= max) return;
    if (!s.mayRaise) {
        amount = std::min(max, whole);
        action = amount == whole ? ALL_IN : CALL;
        return;
    }
    if (action == ALL_IN) return;  // an all-in is taken at any size
    const unsigned long long smallest = s.minRaiseTotal != 0 ? s.minRaiseTotal : max + s.minBid;
    if (amount >= smallest) return;
    amount = smallest;
    if (amount >= whole) {
        action = ALL_IN;
        amount = whole;
    }
}

int BettingPolicy::diceFromDraw(long draw) {
    // A draw of 1073741824 gives 50. The largest 31-bit draw rounds up to 2^31 as a float, so it
    // gives 100, not 99.
    const float u = static_cast<float>(draw) / 2147483648.0f;
    return static_cast<int>(100.0f * u);
}

int BettingPolicy::rollDice() {
    return diceFromDraw(drawRandom48());
}

double BettingPolicy::potOdds(unsigned long long bet, unsigned long long pot) {
    const double b = static_cast<double>(bet);
    const double total = b + static_cast<double>(pot);
    // A bet of 100 with a pot of 300 gives 0.25; with both at zero the division would be 0/0,
    // which is NaN.
    return total == 0.0 ? 0.0 : b / total;
}

}  // namespace poker
