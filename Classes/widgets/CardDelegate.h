#pragma once
// Told when the player taps a card that takes taps (Card::clickable). The card-design
// dialogs implement it to learn which sample card was chosen.

namespace poker {

class Card;

class CardDelegate {
public:
    virtual ~CardDelegate() = default;
    virtual void onCardClicked(Card* card) = 0;
};

}  // namespace poker
