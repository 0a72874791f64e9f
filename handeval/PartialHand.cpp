/*
 * Values a flush-making completion from the combined card set.
 */
#include "handeval/PartialHand.h"

namespace handeval {

std::uint32_t PartialHand::flushValueWith(StdDeck_CardMask more) const {
    // Gives 0 unless some suit reaches five cards.
    return detail::flushHandValue(cards() | more);
}

}  // namespace handeval
