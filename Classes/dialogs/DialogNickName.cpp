/*
 * Builds the name form and carries a typed name through its checks into storage. A click on "OK"
 * runs saveName, which passes the text through NickNameRules, then the settings, then the human's
 * profile, and the first refusal stops it with a reason in the message label. The dialog closes
 * with 1 only after all of that has gone through; every other button closes it with 0 and stores
 * nothing.
 */
#include "dialogs/DialogNickName.h"

#include "dialogs/NickNameRules.h"
#include "dialogs/PersonalLayout.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "sound/SFX.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/EditBox.h"

namespace poker {

namespace layout = personal_layout;

DialogNickName* DialogNickName::create(stage::Layer* parent) {
    stage::Ref<DialogNickName> dialog = stage::adopt(new DialogNickName());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

bool DialogNickName::initWithParent(stage::Layer* parent) {
    setShowOnlyIfAlone(true);
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);

    LabelOptions title;
    title.text = layout::NICK_TITLE;
    title.position = placeOf(layout::NICK_TITLE_AT);
    if (!createLabel(title)) return false;

    stage::Sprite* form = stage::Sprite::create(layout::FORM_IMAGE);
    stage::NineSlice* inner = stage::NineSlice::create(layout::FORM_INNER_IMAGE);
    if (!form || !inner) return false;
    form->setPosition(placeOf(layout::FORM_AT));
    addDialogChild(form);
    // The field takes its size from the inner image's original size, so a different image also
    // changes the area for typing.
    editBox_ = stage::EditBox::create(inner->getOriginalSize(), inner);
    if (!editBox_) return false;
    const stage::Size formSize = form->getContentSize();
    // The edit box is the form's child, so its place is measured within the form: on a form of 400
    // by 100 with a raise of 4 it lands at (200, 54).
    editBox_->setPosition(formSize.width * 0.5f, formSize.height * 0.5f + layout::EDIT_BOX_RAISE);
    editBox_->setReturnType(stage::KeyboardReturnType::Done);
    editBox_->setInputMode(stage::EditBoxInputMode::SingleLine);
    editBox_->setInputFlag(stage::EditBoxInputFlag::InitialCapsWord);
    editBox_->setFontColor(layout::NICK_TEXT_COLOR);
    editBox_->setPlaceholderFontColor(layout::NICK_PLACEHOLDER_COLOR);
    editBox_->setMaxLength(NickNameRules::kMaxCharacters);
    // The field opens with the stored name, so "OK" without typing checks and saves that name
    // again.
    editBox_->setText(Settings::getNickName());
    editBox_->setPlaceholder(layout::NICK_PLACEHOLDER);
    form->addChild(editBox_);

    LabelOptions message;
    message.position = placeOf(layout::NICK_MESSAGE_AT);
    message.scale = layout::NICK_MESSAGE_SCALE;
    // Created without a text; saveName fills it when it refuses a name. It is required for the
    // build because saveName uses it unchecked.
    message_ = createLabel(message);

    const stage::Vec2 cancelAt = placeOf(layout::CANCEL_AT);
    const stage::Vec2 okAt = placeOf(layout::OK_AT);
    cancelButton_ = createButton(cancelAt.x, cancelAt.y, layout::CANCEL_TITLE, dialog_layout::BUTTON_SCALE);
    okButton_ = createButton(okAt.x, okAt.y, layout::OK_TITLE, dialog_layout::BUTTON_SCALE);
    return message_ && cancelButton_ && okButton_;
}

void DialogNickName::onButtonClicked(stage::Node* sender, stage::ControlEvent) {
    // The cross closes silently; every other button clicks.
    if (sender != getCrossButton()) SFX::playClick();
    if (sender == okButton_) {
        // A refused name returns without dismissing, which leaves the dialog and the typed text in
        // place for another try.
        if (saveName()) dismiss(1);
        return;
    }
    dismiss(0);
}

// The settings come before the profile because they can still refuse the name. Writing the profile
// first could leave it with a name that the settings turned down.
bool DialogNickName::saveName() {
    const NickNameRules::Checked checked = NickNameRules::check(editBox_->getText());
    switch (checked.verdict) {
        case NickNameRules::Verdict::ACCEPTED: break;
        case NickNameRules::Verdict::EMPTY: message_->setString(layout::NICK_EMPTY_MESSAGE); return false;
        // Every verdict without a case of its own gets the message about characters, so a verdict
        // added to the rules needs a case here if that text does not fit it.
        default: message_->setString(layout::NICK_CHARACTERS_MESSAGE); return false;
    }
    // The settings refuse only names with "player" in them once the rules passed.
    if (!Settings::setNickName(checked.name)) {
        message_->setString(layout::NICK_RESERVED_MESSAGE);
        return false;
    }
    // Clears the reason left by an earlier refused try.
    message_->setString("");
    // The whole profile is loaded, changed in one field and saved, so its other values are kept.
    // The name is the checked one, not the raw text of the field.
    PlayerInfo profile = PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    profile.name = checked.name;
    PlayersBuilder::getInstance()->save(profile);
    return true;
}

}  // namespace poker
