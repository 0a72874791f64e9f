#pragma once
// Chooses the card-back design: the nine backs in two rows, the chosen one highlighted.
// The choice is stored when tapped and reaches cards made from then on.
//
// Main thread only.

#include "dialogs/CardChoiceDialog.h"

namespace poker {

class DialogCardBacks : public CardChoiceDialog {
public:
    static DialogCardBacks* create(stage::Layer* parent);
    bool initWithParent(stage::Layer* parent);

    // Where back design `design` (0..8) sits in the background.
    static stage::Vec2 backPosition(int design);

protected:
    DialogCardBacks() = default;
    void storeChoice(int tag) override;
};

}  // namespace poker
