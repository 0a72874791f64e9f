// The lookup tables behind the evaluator. Internal to handeval; the inline evaluators in
// handeval.h and PartialHand.h read them.
//
// Without a flush, the value of up to seven cards depends only on how many cards of each rank
// they hold. Each rank has a weight, and the sum of the weights of a hand's cards (its rank key)
// tells every rank multiset of up to seven cards from every other. The key has two fields: the
// six low ranks (deuce to seven) sum into bits 0-13, the seven high ranks into bits 14-29, each
// with its own weights. The low field picks a row (`rowBase`), the high field a dense column
// (`highIndex`, ordered by the number of cards, so every row is a prefix of the columns); the
// rows are packed back to back, and `rankValue` holds exactly one value per multiset.
// A flush is decided per suit: `suitKey` marks a suit of five or more cards, and `flushValue`
// gives the flush or straight flush of that suit's ranks.
#pragma once

#include <array>
#include <cstdint>

#include "handeval/CardMask.h"

namespace handeval::detail {

inline constexpr int LOW_RANKS = 6;
inline constexpr int HIGH_KEY_SHIFT = 14;
inline constexpr std::uint32_t LOW_KEY_MASK = (1u << HIGH_KEY_SHIFT) - 1;
inline constexpr std::uint32_t FLUSH_FLAG = 1u << 31;

// Per-field weights: the smallest increasing weights for which no two multisets of up to seven
// cards (at most four of a rank) have the same sum, over the six low ranks and over the seven
// high ranks.
inline constexpr std::uint32_t LOW_WEIGHTS[LOW_RANKS] = {1, 5, 24, 112, 521, 2247};
inline constexpr std::uint32_t HIGH_WEIGHTS[NUM_RANKS - LOW_RANKS] = {1, 5, 24, 112, 521, 2247, 9244};
// One past the largest key of each field over hands of at most seven cards.
inline constexpr int LOW_KEY_LIMIT = 10552;
inline constexpr int HIGH_KEY_LIMIT = 43718;
// Rank multisets of at most seven cards, at most four of a rank.
inline constexpr int RANK_MULTISETS = 76155;
inline constexpr int MAX_FAST_CARDS = 7;

constexpr std::uint32_t rankWeight(int rank) {
    return rank < LOW_RANKS ? LOW_WEIGHTS[rank] : HIGH_WEIGHTS[rank - LOW_RANKS] << HIGH_KEY_SHIFT;
}

// A running hand as one word: the rank key in the low half, and a byte per suit counting that
// suit's cards from a bias of 3, so that bit 3 of a suit's byte is set once it holds five.
inline constexpr int SUIT_COUNT_SHIFT = 32;
inline constexpr int SUIT_COUNT_START = 3;
inline constexpr std::uint64_t SUIT_COUNT_BIAS = 0x0303030300000000ULL;
inline constexpr std::uint64_t SUIT_FLUSH_BITS = 0x0808080800000000ULL;

struct CardStateTable {
    std::uint64_t add[NUM_CARDS];
    constexpr CardStateTable() : add{} {
        for (int c = 0; c < NUM_CARDS; ++c) {
            add[c] = rankWeight(cardRank(c)) |
                     (std::uint64_t{1} << (SUIT_COUNT_SHIFT + 8 * cardSuit(c)));
        }
    }
};
inline constexpr CardStateTable CARD_STATE{};

// The tables, as constant data generated at build time from buildEvalTables (the
// generator in tools/evaltables), so the program builds nothing when it loads.
struct EvalTables {
    std::uint32_t suitKey[1 << NUM_RANKS];     // rank key of one suit's ranks | FLUSH_FLAG at 5+
    std::uint32_t flushValue[1 << NUM_RANKS];  // flush or straight flush of 5+ ranks of one suit
    std::uint32_t rowBase[LOW_KEY_LIMIT];
    std::uint16_t highIndex[HIGH_KEY_LIMIT];
    std::uint32_t rankValue[RANK_MULTISETS];
};

extern const EvalTables TABLES;

// Fills every table (the generator's work; a few milliseconds).
void buildEvalTables(EvalTables& tables);

using RankCounts = std::array<int, NUM_RANKS>;
// The best hand that does not use a flush, from the number of cards of each rank.
std::uint32_t rankCountValue(const RankCounts& counts);

// The value of a hand of any size that holds a suit of five or more cards, for up to seven cards.
std::uint32_t flushHandValue(StdDeck_CardMask cards);
// The general evaluator for hands of more than seven cards (not on any hot path).
std::uint32_t largeHandValue(StdDeck_CardMask cards);

inline std::uint32_t rankKeyValue(std::uint32_t key) {
    return TABLES.rankValue[TABLES.rowBase[key & LOW_KEY_MASK] + TABLES.highIndex[key >> HIGH_KEY_SHIFT]];
}

}  // namespace handeval::detail
