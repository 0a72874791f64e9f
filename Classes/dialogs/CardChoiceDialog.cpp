/*
 * Keeps the sample cards a subclass adds and, on a tap, moves the highlight and passes the card's
 * tag to storeChoice.
 */
#include "dialogs/CardChoiceDialog.h"

#include "sound/SFX.h"
#include "widgets/Card.h"

namespace poker {

bool CardChoiceDialog::addSampleCard(Card* card, int tag, stage::Vec2 position, float scale, bool chosen) {
    if (!card) return false;
    card->setTag(tag);
    if (chosen) card->setState(CARD_HIGHLIGHTED);
    card->setPosition(position);
    card->delegate = this;
    card->clickable = true;
    card->setScale(scale);
    addDialogChild(card);
    cards_.push_back(card);
    return true;
}

void CardChoiceDialog::onCardClicked(Card* card) {
    SFX::playClick();
    // Clears every card first, the tapped one included, so the highlight has to be set after this
    // loop.
    for (Card* sample : cards_) sample->setState(CARD_NORMAL);
    card->setState(CARD_HIGHLIGHTED);
    storeChoice(card->getTag());
}

}  // namespace poker
