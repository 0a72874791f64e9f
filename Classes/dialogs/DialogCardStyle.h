#pragma once
// Chooses the card-face design: the same card in each of the four designs, face up, the
// chosen one highlighted. The choice is stored when tapped and reaches cards made from
// then on.
//
// Main thread only.

#include "dialogs/CardChoiceDialog.h"

namespace poker {

class DialogCardStyle : public CardChoiceDialog {
public:
    static DialogCardStyle* create(stage::Layer* parent);
    bool initWithParent(stage::Layer* parent);

protected:
    DialogCardStyle() = default;
    void storeChoice(int tag) override;
};

}  // namespace poker
