#pragma once
// A row of five small face-up cards that illustrates one hand rank in the help, in the
// player's chosen card designs. The cards are the sample's children, left to right in
// the order given, vertically centred in the sample.
//
// Where it departs from what a reader might assume: the content size is wider than the
// five cards (five gaps and one card more), which the help dialog's centring counts on.
//
// Main thread only.

#include <vector>

#include "stage/scene/Node.h"

namespace poker {

class Card;

class HandSample : public stage::Node {
public:
    // Card indices as the poker engine encodes them; null when a card cannot be built.
    static HandSample* create(int c1, int c2, int c3, int c4, int c5);

    bool initWithCards(const std::vector<int>& cards);

    // Frames the cards whose index is listed (the ones that make the rank) in green and
    // leaves the others plain; an index not in the sample is ignored.
    void highlightCards(const std::vector<int>& cards);

    // The width the five cards take, from the first one's left edge to the last one's
    // right edge (the node itself is wider).
    float getCardsWidth() const;

    // The five cards, left to right.
    const std::vector<Card*>& getCards() const { return cards_; }

protected:
    HandSample() = default;

private:
    std::vector<Card*> cards_;  // children
};

}  // namespace poker
