// Poker hand values under the standard rules: card sets (CardMask.h), the evaluator, the fields
// of a hand value (HandValue.h), and hands built card by card (PartialHand.h, NextCardValues.h).
// The whole public interface of the handeval library.
//
// The tables are built before any other static object and only read afterwards, so every
// function here may be called from any thread at any time.
//
// Worth knowing:
// - evaluate() needs only the set itself; `n` must be its number of cards and only sends hands
//   of more than seven cards to a slower general path.
// - Fewer than five cards are valued by the same rules, the missing fields left 0 (a lone pair
//   of aces is 0x010c0000); there is no straight or flush with fewer than five.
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
// Exact for any n; built for speed up to seven cards.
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
