// The layout of a standard-rules hand value: a larger value is a better hand, equal values tie.
//
// Bits 24-27 hold the hand type, the significant ranks stand in five four-bit fields (the top
// card at bits 16-19, then 12-15, 8-11, 4-7, 0-3); fields a type does not use are 0, and bits
// 20-23 and 28-31 are never set.
#pragma once

#include <cstdint>

namespace handeval {

enum HandType : int {
    HIGH_CARD = 0,
    ONE_PAIR = 1,
    TWO_PAIR = 2,
    TRIPS = 3,
    STRAIGHT = 4,
    FLUSH = 5,
    FULL_HOUSE = 6,
    QUADS = 7,
    STRAIGHT_FLUSH = 8,
};
inline constexpr int NUM_HAND_TYPES = 9;

inline constexpr int HAND_TYPE_SHIFT = 24;
inline constexpr int TOP_CARD_SHIFT = 16;
inline constexpr int SECOND_CARD_SHIFT = 12;
inline constexpr int THIRD_CARD_SHIFT = 8;
inline constexpr int FOURTH_CARD_SHIFT = 4;
inline constexpr int FIFTH_CARD_SHIFT = 0;
inline constexpr std::uint32_t CARD_FIELD_MASK = 0xf;

// How many of the five rank fields each hand type uses.
inline constexpr int SIGNIFICANT_CARDS[NUM_HAND_TYPES] = {5, 4, 3, 3, 1, 5, 2, 2, 1};

constexpr int handType(std::uint32_t value) { return static_cast<int>(value >> HAND_TYPE_SHIFT); }
constexpr int topCard(std::uint32_t value) { return (value >> TOP_CARD_SHIFT) & CARD_FIELD_MASK; }
constexpr int secondCard(std::uint32_t value) { return (value >> SECOND_CARD_SHIFT) & CARD_FIELD_MASK; }
constexpr int thirdCard(std::uint32_t value) { return (value >> THIRD_CARD_SHIFT) & CARD_FIELD_MASK; }
constexpr int fourthCard(std::uint32_t value) { return (value >> FOURTH_CARD_SHIFT) & CARD_FIELD_MASK; }
constexpr int fifthCard(std::uint32_t value) { return (value >> FIFTH_CARD_SHIFT) & CARD_FIELD_MASK; }
// Rank field `i` (0 = top card .. 4 = fifth card).
constexpr int cardField(std::uint32_t value, int i) {
    return (value >> (TOP_CARD_SHIFT - 4 * i)) & CARD_FIELD_MASK;
}

}  // namespace handeval
