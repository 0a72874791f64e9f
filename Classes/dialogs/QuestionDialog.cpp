/*
 * Builds a question with two buttons and closes with a code that tells which one was clicked.
 * Initialisation keeps the button pointers, and the click handler recognises its own buttons by
 * comparing the sender with them.
 */
#include "dialogs/QuestionDialog.h"

#include "dialogs/TableDialogsLayout.h"
#include "sound/SFX.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"

namespace poker {

namespace look = table_dialogs;

bool QuestionDialog::initWithQuestion(stage::Layer* parent, const Texts& texts) {
    if (!initWithSize(parent, DIALOG_SMALL)) return false;
    setShowOnlyIfAlone(true);
    noButton_ = createButton(look::NO_BUTTON_AT.x, look::NO_BUTTON_AT.y, texts.no, dialog_layout::BUTTON_SCALE);
    yesButton_ = createButton(look::YES_BUTTON_AT.x, look::YES_BUTTON_AT.y, texts.yes, dialog_layout::BUTTON_SCALE);
    LabelOptions options;
    options.text = texts.question;
    options.font = look::MESSAGE_FONT;
    options.position = look::MESSAGE_AT;
    options.scale = look::MESSAGE_SCALE;
    options.width = look::MESSAGE_WIDTH;
    options.align = stage::TextAlign::Center;
    message_ = createLabel(options);
    // A missing button fails the whole dialog, since its answer could not be given; a missing
    // message does not.
    return yesButton_ && noButton_;
}

void QuestionDialog::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    // Clicks from any other control keep the base dialog's handling.
    if (sender != yesButton_ && sender != noButton_) {
        BaseDialog::onButtonClicked(sender, event);
        return;
    }
    SFX::playClick();
    dismiss(sender == yesButton_ ? 1 : 0);
}

}  // namespace poker
