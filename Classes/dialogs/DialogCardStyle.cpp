/*
 * Builds the same sample card once per face design in a single row, tagged with the design number.
 * A tap travels through the base class to storeChoice, which writes the tag to Settings.
 */
#include "dialogs/DialogCardStyle.h"

#include "dialogs/PersonalLayout.h"
#include "profile/Settings.h"
#include "widgets/Card.h"

namespace poker {

namespace layout = personal_layout;

DialogCardStyle* DialogCardStyle::create(stage::Layer* parent) {
    stage::Ref<DialogCardStyle> dialog = stage::adopt(new DialogCardStyle());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogCardStyle::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);
    const int chosen = Settings::getCardFaceGroupId();
    for (int design = 0; design < layout::FACE_DESIGN_COUNT; ++design) {
        Card* card = Card::create(layout::FACE_SAMPLE_CARD, design, 0);
        // The check covers only this turn; a null card still goes to addSampleCard, which refuses
        // it and so fails the whole build.
        if (card) card->rotateNoAnim();
        const stage::Vec2 at(layout::FIRST_FACE_AT.x + layout::FACE_STEP_X * static_cast<float>(design),
                             layout::FIRST_FACE_AT.y);
        if (!addSampleCard(card, design, at, layout::FACE_SCALE, design == chosen)) return false;
    }
    return true;
}

void DialogCardStyle::storeChoice(int tag) { Settings::setCardFaceGroupId(tag); }

}  // namespace poker
