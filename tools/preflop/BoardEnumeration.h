#pragma once
// Exact heads-up counts of every starting hand: every full board of five cards, and on each
// board every pair of the other 47 cards against every opponent pair disjoint from it. Boards
// are shared among threads; each board's 1,081 hole pairs are evaluated once and counted by
// one sweep (PairSweep).

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "PairSweep.h"

namespace preflop {

// Wins and ties per pair slot (low * 52 + high), and the number of contests each pair took
// part in (the same for every pair over all boards).
struct PairCounts {
    std::vector<std::uint64_t> wins = std::vector<std::uint64_t>(kPairSlots, 0);
    std::vector<std::uint64_t> ties = std::vector<std::uint64_t>(kPairSlots, 0);

    void add(const PairCounts& other);
};

class BoardEnumeration {
public:
    // Boards as sorted card indices.
    using Board = std::array<int, 5>;

    // Every board of the deck, counted on `threads` threads. `progress(done, total)` is
    // called now and then from one of the workers, with board prefixes as the unit.
    static PairCounts countAllBoards(int threads, const std::function<void(int, int)>& progress);

    // The given boards only, each counted by the sweep, or by comparing every two pairs
    // when `pairwise` is set (the reference the sweep is checked against).
    static PairCounts countBoards(const std::vector<Board>& boards, bool pairwise);

    // Contests per pair over every board: C(50, 5) boards x C(45, 2) opponent pairs.
    static constexpr std::uint64_t kContestsPerPair = 2118760ULL * 990ULL;
};

}  // namespace preflop
