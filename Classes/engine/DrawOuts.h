#pragma once
// The cards that would complete a flush or a straight draw the seat holds: 9 for a flush
// draw, 8 for an open-ended straight draw, 4 for an inside one (the larger count when both;
// one card of the 52 could count twice, which the estimate ignores). A draw lying wholly on
// the board belongs to everybody and counts 0; so does a river, which has no cards to come.

#include "handeval/handeval.h"

namespace poker {

class DrawOuts {
public:
    static int count(StdDeck_CardMask holeCards, StdDeck_CardMask board);
};

}  // namespace poker
