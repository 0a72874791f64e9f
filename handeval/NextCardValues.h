// The values of a hand of up to six cards completed by each card not in it, prepared at once:
// one rank lookup per rank and a fix-up for flushes, where valuing each completion on its own
// would take a lookup per card. Meant for loops that try every next card against the same
// partial hand many times, such as hole cards and board against every turn and river.
#pragma once

#include <array>
#include <cstdint>

#include "handeval/CardMask.h"
#include "handeval/PartialHand.h"

namespace handeval {

class NextCardValues {
public:
    // `hand` holds at most six cards.
    explicit NextCardValues(const PartialHand& hand);

    // The value of the hand with `card` added; 0 for a card already in the hand.
    std::uint32_t operator[](int card) const { return values_[card]; }

private:
    std::array<std::uint32_t, NUM_CARDS> values_;
};

}  // namespace handeval
