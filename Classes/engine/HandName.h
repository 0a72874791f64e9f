#pragma once
// A hand value (the evaluator's, see handeval/HandValue.h) in words: the player's own line
// under their cards ("Pair of Kings", "Two pair, Kings and Sevens", "Flush, Ace high"), and
// the words hand-history files use after a shown hand ("a pair of Kings", "a straight,
// Five to Nine").

#include <cstdint>
#include <string>
#include <vector>

namespace poker {

// The player's words for `value`; empty for a value of no known hand type.
std::string handName(std::uint32_t value);
// The hand-history words for `value`; empty for a value of no known hand type.
std::string handDescription(std::uint32_t value);
// The best hand of two hole cards and the board so far (0, 3, 4 or 5 cards), in the
// player's words; empty when a card is not one of the deck's or cards repeat.
std::string bestHandName(const int (&hole)[2], const std::vector<int>& board);

}  // namespace poker
