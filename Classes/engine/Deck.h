#pragma once
// The shuffled stack of card indices a hand is dealt from; the next card is the last one.

#include <vector>

namespace poker {

class Deck {
public:
    // Refills with 0..51 in order and shuffles: for i = 1..51, swap i with lrand48() % (i + 1).
    void reset();
    // Removes and returns the last card. Never called on an empty deck (a hand needs 51 cards
    // at most: the game deals to 23 seats at most); if it is, the error line is logged and -1
    // returned, which the game neither deals nor puts on the board.
    int pop_card();
    bool empty() const { return cards_.empty(); }

    // Replays a known hand (tests, self-play records): the next reset() still shuffles,
    // drawing the same random numbers, then moves these cards to the top so that they are
    // dealt first, in this order. Used once; indices outside 0..51 and repeats are ignored.
    void stackNext(std::vector<int> cards);

private:
    std::vector<int> cards_;
    std::vector<int> stacked_;
};

}  // namespace poker
