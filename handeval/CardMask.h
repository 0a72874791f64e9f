// A set of cards of the standard 52-card deck, and the card index conventions.
//
// Card index: 0..51 = suit * 13 + rank; rank 0 is the deuce .. 12 the ace, suit 0 hearts,
// 1 diamonds, 2 clubs, 3 spades. Inside a mask each suit owns 16 bits (bit = suit * 16 + rank),
// so a suit's thirteen ranks are one shift and one AND away; bits 13-15 of each suit stay clear.
#pragma once

#include <cstdint>

struct StdDeck_CardMask {
    std::uint64_t bits = 0;

    constexpr bool isEmpty() const { return bits == 0; }

    friend constexpr bool operator==(StdDeck_CardMask, StdDeck_CardMask) = default;
    friend constexpr StdDeck_CardMask operator|(StdDeck_CardMask a, StdDeck_CardMask b) {
        return StdDeck_CardMask{a.bits | b.bits};
    }
    friend constexpr StdDeck_CardMask operator&(StdDeck_CardMask a, StdDeck_CardMask b) {
        return StdDeck_CardMask{a.bits & b.bits};
    }
    constexpr StdDeck_CardMask& operator|=(StdDeck_CardMask o) {
        bits |= o.bits;
        return *this;
    }
    constexpr StdDeck_CardMask& operator&=(StdDeck_CardMask o) {
        bits &= o.bits;
        return *this;
    }
};

namespace handeval {

inline constexpr int NUM_RANKS = 13;
inline constexpr int NUM_SUITS = 4;
inline constexpr int NUM_CARDS = 52;
inline constexpr int SUIT_BITS = 16;  // bits per suit inside a mask
inline constexpr std::uint64_t SUIT_RANKS = 0x1fff;

constexpr int cardRank(int card) { return card % NUM_RANKS; }
constexpr int cardSuit(int card) { return card / NUM_RANKS; }
constexpr int makeCard(int rank, int suit) { return suit * NUM_RANKS + rank; }

namespace detail {
constexpr int cardBit(int card) { return cardSuit(card) * SUIT_BITS + cardRank(card); }
constexpr int bitCard(int bit) { return (bit / SUIT_BITS) * NUM_RANKS + bit % SUIT_BITS; }

struct CardMaskTable {
    StdDeck_CardMask masks[NUM_CARDS];
    constexpr CardMaskTable() : masks{} {
        for (int c = 0; c < NUM_CARDS; ++c) masks[c].bits = std::uint64_t{1} << cardBit(c);
    }
};
inline constexpr CardMaskTable CARD_MASKS{};
}  // namespace detail

// The set holding card `index` (0..51) only.
constexpr StdDeck_CardMask cardMask(int index) { return detail::CARD_MASKS.masks[index]; }

// Every card of the deck.
inline constexpr StdDeck_CardMask FULL_DECK{0x1fff1fff1fff1fffULL};

constexpr int numCards(StdDeck_CardMask cards) { return __builtin_popcountll(cards.bits); }
constexpr bool containsCard(StdDeck_CardMask cards, int index) {
    return (cards.bits & cardMask(index).bits) != 0;
}
// The cards of `a` that are not in `b`.
constexpr StdDeck_CardMask without(StdDeck_CardMask a, StdDeck_CardMask b) {
    return StdDeck_CardMask{a.bits & ~b.bits};
}
// The thirteen-bit rank set of one suit (bit r = rank r held in that suit).
constexpr unsigned suitRanks(StdDeck_CardMask cards, int suit) {
    return static_cast<unsigned>((cards.bits >> (suit * SUIT_BITS)) & SUIT_RANKS);
}
// The lowest card index in a non-empty set.
constexpr int lowestCard(StdDeck_CardMask cards) { return detail::bitCard(__builtin_ctzll(cards.bits)); }

// Calls f(int index) for every card of the set, in increasing index order.
template <class F>
constexpr void forEachCard(StdDeck_CardMask cards, F&& f) {
    for (std::uint64_t b = cards.bits; b != 0; b &= b - 1) f(detail::bitCard(__builtin_ctzll(b)));
}

}  // namespace handeval
