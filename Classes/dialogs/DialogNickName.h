#pragma once
// Asks for the player's nick name, which the leaderboards need: a one-line edit box on a
// form, "Cancel" and "OK". "OK" stores an accepted name as the nick name and as the
// profile's name and closes with code 1; a refused name keeps the dialog open with the
// text as typed and says why under the field. "OK" takes the text typed so far, also
// while the entry is still open (a tap outside the entry confirms it first). "Cancel", the cross and the back key close with code 0. Shown only when
// its parent holds no other game dialog.
//
// What a reader might not assume:
//   - The name is stored without the spaces around it, and must pass NickNameRules
//     (length in characters, no control characters, only characters the game's fonts
//     can draw) before Settings::setNickName (not empty, no "player" in any case).
//   - A refused name gets its reason under the field: nothing typed, a name with
//     "player" (kept for the computer's seats), or characters the game cannot show.
//
// Main thread only.

#include "dialogs/BaseDialog.h"

namespace stage {
class BitmapLabel;
class EditBox;
}  // namespace stage

namespace poker {

class DialogNickName : public BaseDialog {
public:
    static DialogNickName* create(stage::Layer* parent);
    bool initWithParent(stage::Layer* parent);

    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;

    stage::ControlButton* getCancelButton() const { return cancelButton_; }
    stage::ControlButton* getOkButton() const { return okButton_; }
    stage::EditBox* getEditBox() const { return editBox_; }
    stage::BitmapLabel* getMessage() const { return message_; }

protected:
    DialogNickName() = default;

private:
    // True when the name was stored.
    bool saveName();

    // Children of the background (the edit box is the form's).
    stage::ControlButton* cancelButton_ = nullptr;
    stage::ControlButton* okButton_ = nullptr;
    stage::EditBox* editBox_ = nullptr;
    stage::BitmapLabel* message_ = nullptr;
};

}  // namespace poker
