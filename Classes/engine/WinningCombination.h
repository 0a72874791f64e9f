#pragma once
// The cards behind a hand value: which of the seven (or fewer) cards make the hand the
// evaluator valued, in the order the table shows them. Single cards of a rank are picked
// clubs first, then diamonds, hearts, spades.

#include <cstdint>
#include <vector>

#include "handeval/handeval.h"

namespace poker {

// The card indices of `all` that make up `value` (a hand value of those cards). A full
// house made of two sets reports all six cards; a wheel reports its ace last.
std::vector<int> winningCombination(std::uint32_t value, StdDeck_CardMask all);

}  // namespace poker
