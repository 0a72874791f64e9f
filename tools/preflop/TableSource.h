#pragma once
// Turns the exact counts into the game's pre-flop table: checks that suit-equivalent
// starting hands came out identical (they must, the deck has no favourite suit), folds the
// 1,326 pairs into the 169 starting hands, and writes Classes/engine/PreflopTableData.cpp
// in table order. Four rows keep the figures the game has always shown for them.

#include <cstdint>
#include <string>
#include <vector>

#include "BoardEnumeration.h"

namespace preflop {

// One of the 169 starting hands: two ranks (0 deuce .. 12 ace) and whether suited.
struct StartingHand {
    int highRank;
    int lowRank;
    bool suited;
    std::uint64_t wins;
    std::uint64_t ties;
    int pairs;  // suit variants: 6 for a pocket pair, 4 suited, 12 offsuit
};

// A row of the table that is written as given instead of from the counts.
struct FixedRow {
    int low;
    int high;
    const char* win;
    const char* lose;
    const char* tie;
    const char* strength;
};

class TableSource {
public:
    // The 169 starting hands, or false with `error` when suit variants differ or the
    // counts do not add up (every win of one pair is a loss of another).
    static bool fold(const PairCounts& counts, std::vector<StartingHand>& hands, std::string& error);

    // The source text of PreflopTableData.cpp.
    static std::string write(const PairCounts& counts, const std::vector<StartingHand>& hands);

    static const std::vector<FixedRow>& fixedRows();
};

}  // namespace preflop
