/*
 * Builds one sample card per back design, with the design number as its tag. The base class
 * highlights the tapped card and hands that tag to storeChoice, which writes it to Settings.
 */
#include "dialogs/DialogCardBacks.h"

#include "dialogs/PersonalLayout.h"
#include "profile/Settings.h"
#include "widgets/Card.h"

namespace poker {

namespace layout = personal_layout;

DialogCardBacks* DialogCardBacks::create(stage::Layer* parent) {
    stage::Ref<DialogCardBacks> dialog = stage::adopt(new DialogCardBacks());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

// The second row counts columns from its own start: design BACKS_IN_FIRST_ROW gets column 0 and
// sits exactly at SECOND_ROW_BACK_AT.
stage::Vec2 DialogCardBacks::backPosition(int design) {
    const bool firstRow = design < layout::BACKS_IN_FIRST_ROW;
    const stage::Vec2 rowStart = firstRow ? layout::FIRST_BACK_AT : layout::SECOND_ROW_BACK_AT;
    const int column = firstRow ? design : design - layout::BACKS_IN_FIRST_ROW;
    return stage::Vec2(rowStart.x + layout::BACK_STEP_X * static_cast<float>(column), rowStart.y);
}

bool DialogCardBacks::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);
    // A stored id that matches no design leaves all the samples unhighlighted until a tap.
    const int chosen = Settings::getCardBackGroupId();
    for (int design = 0; design < layout::BACK_DESIGN_COUNT; ++design) {
        Card* card = Card::create(layout::BACK_SAMPLE_CARD, 0, design);
        if (!addSampleCard(card, design, backPosition(design), layout::BACK_SCALE, design == chosen)) return false;
    }
    return true;
}

void DialogCardBacks::storeChoice(int tag) { Settings::setCardBackGroupId(tag); }

}  // namespace poker
