#include "handeval/EvalTables.h"

#include <algorithm>

namespace handeval::detail {

// TABLES itself is generated at build time (EvalTablesData.cpp in the build tree): constant
// data, so nothing is built when the program loads.

std::uint32_t flushHandValue(StdDeck_CardMask cards) {
    for (int s = 0; s < NUM_SUITS; ++s) {
        const unsigned ranks = suitRanks(cards, s);
        if (TABLES.suitKey[ranks] & FLUSH_FLAG) return TABLES.flushValue[ranks];
    }
    return 0;
}

std::uint32_t largeHandValue(StdDeck_CardMask cards) {
    RankCounts counts{};
    std::uint32_t best = 0;
    for (int s = 0; s < NUM_SUITS; ++s) {
        const unsigned ranks = suitRanks(cards, s);
        for (int r = 0; r < NUM_RANKS; ++r) counts[r] += (ranks >> r) & 1;
        best = std::max(best, TABLES.flushValue[ranks]);
    }
    return std::max(best, rankCountValue(counts));
}

}  // namespace handeval::detail
