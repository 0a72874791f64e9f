/*
 * Asks a yes or no question and carries out the reset itself, so the opener only learns the result
 * from the closing code. Both buttons arrive in one click handler, where "Yes" is the only sender
 * that changes anything.
 */
#include "dialogs/DialogResetStats.h"

#include "dialogs/StatsLayout.h"
#include "profile/Settings.h"
#include "sound/SFX.h"
#include "stage/ui/ControlButton.h"

namespace poker {

namespace layout = reset_layout;

DialogResetStats* DialogResetStats::create(stage::Layer* parent) {
    stage::Ref<DialogResetStats> dialog = stage::adopt(new DialogResetStats());
    dialog->setShowOnlyIfAlone(true);
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogResetStats::initWithParent(stage::Layer* parent) {
    if (!initWithSize(parent, DIALOG_SMALL)) return false;
    noButton_ = createButton(layout::NO_AT.x, layout::NO_AT.y, layout::NO, dialog_layout::BUTTON_SCALE);
    yesButton_ = createButton(layout::YES_AT.x, layout::YES_AT.y, layout::YES, dialog_layout::BUTTON_SCALE);
    LabelOptions message;
    message.text = layout::MESSAGE;
    message.position = layout::MESSAGE_AT;
    message.maxWidth = layout::MESSAGE_WIDTH;
    message.align = stage::TextAlign::Center;
    message.scale = layout::MESSAGE_SCALE;
    // The result is not checked: only the two buttons decide whether the build succeeds, as they
    // give the answer.
    createLabel(message);
    return noButton_ && yesButton_;
}

void DialogResetStats::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    // Any button answers; the hidden cross never takes a tap.
    SFX::playClick();
    if (sender == yesButton_) {
        // The reset comes before the dismissal, so whoever reacts to code 1 finds the statistics
        // already cleared.
        Settings::resetStats();
        dismiss(1);
        return;
    }
    dismiss(0);
}

}  // namespace poker
