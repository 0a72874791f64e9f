/*
 * Measures each bid against the current raise step and records the total standing when a seat
 * acts. Later questions compare a new total with that record, so openRound must clear both between
 * rounds.
 */
#include "engine/RaiseRule.h"

#include <algorithm>
#include <limits>

namespace poker {

void RaiseRule::openRound(unsigned long long bigBlind) {
    bigBlind_ = bigBlind;
    largestRaise_ = 0;
    actedAt_.clear();
}

void RaiseRule::onBid(const Player* seat, unsigned long long before, unsigned long long after, bool acted) {
    // With a step of 20, going from 0 to 60 makes it 60; a further 30 to 90 leaves it at 60.
    if (after > before && after - before >= raiseStep()) largestRaise_ = after - before;
    if (!acted) return;
    const unsigned long long standing = std::max(before, after);
    auto entry = std::find_if(actedAt_.begin(), actedAt_.end(), [seat](const auto& e) { return e.first == seat; });
    if (entry == actedAt_.end()) {
        actedAt_.emplace_back(seat, standing);
    } else {
        entry->second = standing;
    }
}

unsigned long long RaiseRule::raiseStep() const { return std::max(bigBlind_, largestRaise_); }

unsigned long long RaiseRule::smallestRaiseTotal(unsigned long long maxBid) const {
    const unsigned long long step = raiseStep();
    constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
    // Saturates instead of wrapping to a tiny total.
    return maxBid > kMax - step ? kMax : maxBid + step;
}

bool RaiseRule::mayRaise(const Player* seat, unsigned long long maxBid) const {
    auto entry = std::find_if(actedAt_.begin(), actedAt_.end(), [seat](const auto& e) { return e.first == seat; });
    if (entry == actedAt_.end()) return true;
    // The first test keeps the unsigned subtraction from wrapping.
    return maxBid > entry->second && maxBid - entry->second >= raiseStep();
}

}  // namespace poker
