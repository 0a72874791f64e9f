/*
 * Sorts a board's pairs by hand value and walks them from weakest to strongest, one group of equal
 * values at a time. Running totals of the weaker pairs give each pair's wins, and the size of its
 * own group gives its ties, both corrected per card for opponents that would share a card. The
 * three inner loops depend on their order, because the per-card counts must match the group being
 * scored. The pairwise method fills the same counters by direct comparison.
 */
#include "PairSweep.h"

#include <algorithm>
#include <array>

namespace preflop {

namespace {
constexpr int kIndexBits = 11;  // 1,081 pairs on a board fit below 2^11
constexpr std::uint64_t kIndexMask = (1u << kIndexBits) - 1;
}  // namespace

void PairSweep::count(const std::vector<HolePair>& pairs, const std::uint32_t* values, std::uint64_t* wins,
                      std::uint64_t* ties) {
    const size_t n = pairs.size();
    std::vector<std::uint64_t> keys(n);
    // The value sits above the index bits, so one integer sort orders by value while the low bits
    // still lead back to the pair.
    for (size_t k = 0; k < n; ++k) keys[k] = (static_cast<std::uint64_t>(values[k]) << kIndexBits) | k;
    std::sort(keys.begin(), keys.end());

    std::array<std::uint32_t, 52> belowWithCard{};  // pairs of a lower value holding the card
    std::array<std::uint32_t, 52> equalWithCard{};  // pairs of the current value holding it
    std::uint32_t below = 0;
    size_t first = 0;
    while (first < n) {
        const std::uint64_t value = keys[first] >> kIndexBits;
        size_t end = first;
        while (end < n && (keys[end] >> kIndexBits) == value) ++end;
        const std::uint32_t groupSize = static_cast<std::uint32_t>(end - first);

        for (size_t i = first; i < end; ++i) {
            const HolePair& p = pairs[keys[i] & kIndexMask];
            ++equalWithCard[p.low];
            ++equalWithCard[p.high];
        }
        for (size_t i = first; i < end; ++i) {
            const HolePair& p = pairs[keys[i] & kIndexMask];
            const int slot = p.low * 52 + p.high;
            // A pair that alone holds the top value among 47 cards sees below = 1,080 and 45
            // weaker pairs per card: 1,080 - 45 - 45 = 990 wins.
            wins[slot] += below - belowWithCard[p.low] - belowWithCard[p.high];
            // The pair itself is in the group and holds both cards: +1 takes it back out once.
            ties[slot] += groupSize - equalWithCard[p.low] - equalWithCard[p.high] + 1;
        }
        // The group joins the lower counts only after all of it is scored, or equal pairs would
        // count as beaten.
        for (size_t i = first; i < end; ++i) {
            const HolePair& p = pairs[keys[i] & kIndexMask];
            ++belowWithCard[p.low];
            ++belowWithCard[p.high];
            equalWithCard[p.low] = 0;
            equalWithCard[p.high] = 0;
        }
        below += groupSize;
        first = end;
    }
}

void PairSweep::countPairwise(const std::vector<HolePair>& pairs, const std::uint32_t* values,
                              std::uint64_t* wins, std::uint64_t* ties) {
    for (size_t i = 0; i < pairs.size(); ++i) {
        const HolePair& p = pairs[i];
        const int slot = p.low * 52 + p.high;
        for (size_t j = 0; j < pairs.size(); ++j) {
            const HolePair& q = pairs[j];
            if (q.low == p.low || q.low == p.high || q.high == p.low || q.high == p.high) continue;
            if (values[i] > values[j]) ++wins[slot];
            if (values[i] == values[j]) ++ties[slot];
        }
    }
}

}  // namespace preflop
