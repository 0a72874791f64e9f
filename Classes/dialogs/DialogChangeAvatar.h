#pragma once
// Chooses the player's avatar: eighteen pictures in three rows of six, the chosen one
// under a ring. A tap moves the ring and stores the choice at once; the dialog has no OK
// and always closes with code 0. Shown only when its parent holds no other game dialog.
// A stored avatar outside 1..18 leaves the ring at the background's origin.
//
// Main thread only.

#include "dialogs/BaseDialog.h"
#include "dialogs/PersonalLayout.h"

namespace poker {

class DialogChangeAvatar : public BaseDialog {
public:
    static DialogChangeAvatar* create(stage::Layer* parent);
    bool initWithParent(stage::Layer* parent);

    // Where avatar `number` (1..18) sits in the background.
    static stage::Vec2 avatarPosition(int number);

    void onButtonClicked(stage::Node* sender, stage::ControlEvent event) override;

    // By avatar number 1..18; null for any other.
    stage::ControlButton* getAvatarButton(int number) const;
    stage::Sprite* getRing() const { return ring_; }

protected:
    DialogChangeAvatar() = default;

private:
    // Children of the background, in avatar order; the ring is drawn over them.
    stage::ControlButton* avatars_[personal_layout::AVATAR_COUNT] = {};
    stage::Sprite* ring_ = nullptr;
};

}  // namespace poker
