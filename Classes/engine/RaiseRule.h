#pragma once
// The no-limit raise rule of one betting round: how much a raise must add, and who may
// still raise. A raise must add at least the larger of the big blind and the largest
// full raise of the round (a first bet counts as a raise over nothing). An all-in that
// adds less is allowed but is not a full raise: it does not raise the minimum, and a seat
// that has acted since the last full raise may only call or fold, unless the total it
// faces has grown by at least a full raise since it last acted (several short all-ins
// together can make one).
//
// Posted blinds are not actions: the big blind keeps its option to raise. A pure record
// of the round, fed by the game as it applies bids; main thread (or the game lock).

#include <utility>
#include <vector>

namespace poker {

class Player;

class RaiseRule {
public:
    // A new betting round with this big blind: nobody has acted, no raise yet.
    void openRound(unsigned long long bigBlind);

    // A bid was applied: the round's highest total went from `before` to `after`
    // (equal when it did not raise). `acted` is false for a posted blind.
    void onBid(const Player* seat, unsigned long long before, unsigned long long after, bool acted);

    // What a full raise adds now: the big blind or the round's largest full raise.
    unsigned long long raiseStep() const;
    // The smallest total a full raise reaches over the highest total `maxBid`.
    unsigned long long smallestRaiseTotal(unsigned long long maxBid) const;
    // Whether `seat` may raise when the highest total is `maxBid`.
    bool mayRaise(const Player* seat, unsigned long long maxBid) const;

private:
    unsigned long long bigBlind_ = 0;
    unsigned long long largestRaise_ = 0;
    // Each seat that acted this round, with the highest total it left standing then.
    std::vector<std::pair<const Player*, unsigned long long>> actedAt_;
};

}  // namespace poker
