#pragma once
// Head-to-head counts of every hole pair on one full board. For each pair of the cards
// left beside the board it counts the opponent pairs (disjoint from it) that it beats and
// that it ties. One sort of the pair values and running counts per card replace the
// pair-by-pair comparison: the pairs below a value that share a card with the pair are
// taken off by inclusion-exclusion (only the pair itself shares both cards).

#include <cstdint>
#include <vector>

namespace preflop {

struct HolePair {
    int low;   // card index, the lower one
    int high;  // card index, the higher one
};

// Counters indexed by low * 52 + high.
constexpr int kPairSlots = 52 * 52;

class PairSweep {
public:
    // `values[k]` is the hand value of `pairs[k]` with the board. Adds each pair's wins and
    // ties against the other pairs into `wins` and `ties` (kPairSlots entries each).
    static void count(const std::vector<HolePair>& pairs, const std::uint32_t* values, std::uint64_t* wins,
                      std::uint64_t* ties);

    // The same by comparing every two disjoint pairs: the reference the sweep is checked on.
    static void countPairwise(const std::vector<HolePair>& pairs, const std::uint32_t* values, std::uint64_t* wins,
                              std::uint64_t* ties);
};

}  // namespace preflop
