// Poker hand values under the standard rules: card sets, the evaluator of five to seven cards
// and the fields of a hand value. The whole public interface of the handeval library.
//
// evaluate() needs only the set itself; `n` (its number of cards) is there because callers
// already know it, and it sends hands of more than seven cards to a slower general path.
#pragma once

#include <cassert>
#include <cstdint>

#include "handeval/CardMask.h"
#include "handeval/EvalTables.h"
#include "handeval/HandValue.h"
#include "handeval/NextCardValues.h"
#include "handeval/PartialHand.h"

namespace handeval {

// The standard-rules value of the n cards of `cards` (n = numCards(cards)); see HandValue.h.
// Exact for any n; fastest for n <= 7.
inline std::uint32_t evaluate(StdDeck_CardMask cards, int n) {
    assert(numCards(cards) == n && "evaluate: n must be the number of cards in the set");
    if (n > detail::MAX_FAST_CARDS) [[unlikely]]
        return detail::largeHandValue(cards);
    const std::uint64_t b = cards.bits;
    const auto& suitKey = detail::TABLES.suitKey;
    const std::uint32_t key = suitKey[b & SUIT_RANKS] + suitKey[(b >> SUIT_BITS) & SUIT_RANKS] +
                              suitKey[(b >> (2 * SUIT_BITS)) & SUIT_RANKS] +
                              suitKey[(b >> (3 * SUIT_BITS)) & SUIT_RANKS];
    if (key & detail::FLUSH_FLAG) [[unlikely]]
        return detail::flushHandValue(cards);
    return detail::rankKeyValue(key);
}

}  // namespace handeval
