#pragma once
// The common part of the card-design dialogs: a row or two of sample cards of which the
// chosen one is highlighted. A tap on a card highlights it alone and hands its tag (the
// design) to storeChoice at once; the dialogs have no OK and always close with code 0.
//
// Main thread only.

#include <vector>

#include "dialogs/BaseDialog.h"
#include "widgets/CardDelegate.h"

namespace poker {

class CardChoiceDialog : public BaseDialog, public CardDelegate {
public:
    void onCardClicked(Card* card) override;

    // In the order they were added.
    const std::vector<Card*>& getCards() const { return cards_; }

protected:
    CardChoiceDialog() = default;

    // Puts a sample card for design `tag` into the dialog, highlighted when `chosen`;
    // false when there is no card.
    bool addSampleCard(Card* card, int tag, stage::Vec2 position, float scale, bool chosen);
    // Stores the design the player tapped.
    virtual void storeChoice(int tag) = 0;

private:
    std::vector<Card*> cards_;  // children of the background
};

}  // namespace poker
