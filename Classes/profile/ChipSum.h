#pragma once
// Chip arithmetic that never wraps: a stack, a pot, a bonus or a record that would pass
// 2^64 - 1 stops there. Wrapping would turn the richest stack into a poor one and make
// chips out of nothing; stopping at the top loses at most what no display can show.

#include <cstdint>
#include <limits>

namespace poker {

inline constexpr std::uint64_t MAX_CHIPS = std::numeric_limits<std::uint64_t>::max();

// a + b, or MAX_CHIPS when the sum does not fit.
constexpr std::uint64_t addChips(std::uint64_t a, std::uint64_t b) {
    return b > MAX_CHIPS - a ? MAX_CHIPS : a + b;
}

// a * b, or MAX_CHIPS when the product does not fit.
constexpr std::uint64_t multiplyChips(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > MAX_CHIPS / a ? MAX_CHIPS : a * b;
}

}  // namespace poker
