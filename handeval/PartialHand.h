// A hand being built card by card: keeps what the evaluator needs of its cards up to date, so
// that a shared part (the board, or board and hole cards) is prepared once and each completion
// costs a few additions and one table lookup.
//
// A partial hand holds at most seven cards, each added once; values are exactly those of
// handeval::evaluate() for the same cards.
#pragma once

#include <cassert>
#include <cstdint>

#include "handeval/CardMask.h"
#include "handeval/EvalTables.h"

namespace handeval {

class PartialHand {
public:
    constexpr PartialHand() = default;
    // Starts from a set of at most seven cards.
    explicit PartialHand(StdDeck_CardMask cards) {
        forEachCard(cards, [this](int c) { add(c); });
    }

    // Adds a card that is not yet in the hand.
    PartialHand& add(int card) {
        assert(!containsCard(cards(), card) && "PartialHand: the card is already in the hand");
        assert(size() < detail::MAX_FAST_CARDS && "PartialHand: at most seven cards");
        mask_ |= cardMask(card).bits;
        state_ += detail::CARD_STATE.add[card];
        return *this;
    }
    PartialHand plus(int card) const { return PartialHand(*this).add(card); }

    StdDeck_CardMask cards() const { return StdDeck_CardMask{mask_}; }
    int size() const { return numCards(cards()); }
    int suitCount(int suit) const {
        return static_cast<int>((state_ >> (detail::SUIT_COUNT_SHIFT + 8 * suit)) & 0xff) - detail::SUIT_COUNT_START;
    }
    // The sum of the rank weights of the cards held (see EvalTables.h).
    std::uint32_t rankKey() const { return static_cast<std::uint32_t>(state_); }

    // The value of the cards held.
    std::uint32_t value() const {
        if (state_ & detail::SUIT_FLUSH_BITS) [[unlikely]]
            return detail::flushHandValue(cards());
        return detail::rankKeyValue(static_cast<std::uint32_t>(state_));
    }
    // The value of the cards held and one more (not in the hand).
    std::uint32_t valueWith(int card) const {
        assert(!containsCard(cards(), card) && size() < detail::MAX_FAST_CARDS);
        const std::uint64_t state = state_ + detail::CARD_STATE.add[card];
        if (state & detail::SUIT_FLUSH_BITS) [[unlikely]]
            return flushValueWith(cardMask(card));
        return detail::rankKeyValue(static_cast<std::uint32_t>(state));
    }
    // The value of the cards held and two more (distinct, not in the hand).
    std::uint32_t valueWith(int card1, int card2) const {
        assert(card1 != card2 && !containsCard(cards(), card1) && !containsCard(cards(), card2) &&
               size() + 2 <= detail::MAX_FAST_CARDS);
        const std::uint64_t state = state_ + detail::CARD_STATE.add[card1] + detail::CARD_STATE.add[card2];
        if (state & detail::SUIT_FLUSH_BITS) [[unlikely]]
            return flushValueWith(cardMask(card1) | cardMask(card2));
        return detail::rankKeyValue(static_cast<std::uint32_t>(state));
    }

    // The value of the cards held and two more of these ranks (0 .. 12) that make no flush:
    // valueWith(card1, card2) for any such two cards, which depends on their ranks only.
    // The hand and the two must hold at most four cards of a rank.
    std::uint32_t valueWithRanks(int rank1, int rank2) const {
        assert(size() + 2 <= detail::MAX_FAST_CARDS);
        return detail::rankKeyValue(rankKey() + detail::rankWeight(rank1) + detail::rankWeight(rank2));
    }

private:
    // Out of line, so that the common path never needs the mask.
    std::uint32_t flushValueWith(StdDeck_CardMask more) const;

    std::uint64_t mask_ = 0;
    std::uint64_t state_ = detail::SUIT_COUNT_BIAS;
};

}  // namespace handeval
