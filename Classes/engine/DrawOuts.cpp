#include "engine/DrawOuts.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace poker {

namespace {

constexpr int kFlushOuts = 9;
constexpr int kOpenEndedOuts = 8;
constexpr int kInsideOuts = 4;
constexpr int kRiverBoard = 5;

// The ranks present in any suit, bit r for rank r (deuce 0 .. ace 12).
std::uint32_t ranksOf(StdDeck_CardMask cards) {
    std::uint64_t b = cards.bits;
    std::uint32_t ranks = 0;
    for (int suit = 0; suit < handeval::NUM_SUITS; ++suit) {
        ranks |= static_cast<std::uint32_t>((b >> (suit * handeval::SUIT_BITS)) & handeval::SUIT_RANKS);
    }
    return ranks;
}

bool hasStraight(std::uint32_t ranks) {
    // The ace also plays low: shift everything up one and put the ace below the deuce.
    const std::uint32_t r = (ranks << 1) | ((ranks >> 12) & 1u);
    return (r & (r >> 1) & (r >> 2) & (r >> 3) & (r >> 4)) != 0;
}

// How many ranks, each not held, would make a straight of `ranks` (which has none yet).
int straightCompletions(std::uint32_t ranks) {
    if (hasStraight(ranks)) return 0;
    int completions = 0;
    for (int rank = 0; rank < handeval::NUM_RANKS; ++rank) {
        const std::uint32_t bit = 1u << rank;
        if ((ranks & bit) == 0 && hasStraight(ranks | bit)) ++completions;
    }
    return completions;
}

int suitCount(StdDeck_CardMask cards, int suit) {
    return std::popcount((cards.bits >> (suit * handeval::SUIT_BITS)) & handeval::SUIT_RANKS);
}

}  // namespace

int DrawOuts::count(StdDeck_CardMask holeCards, StdDeck_CardMask board) {
    const int boardCards = handeval::numCards(board);
    if (boardCards < 3 || boardCards >= kRiverBoard) return 0;
    const StdDeck_CardMask all = holeCards | board;

    int flush = 0;
    for (int suit = 0; suit < handeval::NUM_SUITS; ++suit) {
        if (suitCount(all, suit) == 4 && suitCount(holeCards, suit) > 0) flush = kFlushOuts;
    }

    int straight = 0;
    const int mine = straightCompletions(ranksOf(all));
    const int boardOnly = straightCompletions(ranksOf(board));
    if (mine > boardOnly) straight = mine >= 2 ? kOpenEndedOuts : kInsideOuts;
    return std::max(flush, straight);
}

}  // namespace poker
