/*
 * Lays out one image button per avatar with a ring over the chosen one, and saves a new choice as
 * soon as it is tapped. The avatar number links the parts: it picks the image and the grid cell,
 * and travels as the button's tag to Settings.
 */
#include "dialogs/DialogChangeAvatar.h"

#include <cstdio>

#include "profile/Settings.h"
#include "sound/SFX.h"
#include "stage/scene/Sprite.h"
#include "stage/ui/ControlButton.h"

namespace poker {

namespace layout = personal_layout;

DialogChangeAvatar* DialogChangeAvatar::create(stage::Layer* parent) {
    stage::Ref<DialogChangeAvatar> dialog = stage::adopt(new DialogChangeAvatar());
    if (!dialog->initWithParent(parent)) return nullptr;
    return dialog.autorelease();
}

// Numbers count from 1, so 1 is taken off first. With six in a row, avatar 8 gives 7 / 6 = row 1
// and 7 % 6 = column 1, the second picture of the second row.
stage::Vec2 DialogChangeAvatar::avatarPosition(int number) {
    const int row = (number - 1) / layout::AVATARS_PER_ROW;
    const int column = (number - 1) % layout::AVATARS_PER_ROW;
    return stage::Vec2(layout::FIRST_AVATAR_AT.x + layout::AVATAR_STEP.x * static_cast<float>(column),
                       layout::FIRST_AVATAR_AT.y + layout::AVATAR_STEP.y * static_cast<float>(row));
}

bool DialogChangeAvatar::initWithParent(stage::Layer* parent) {
    setShowOnlyIfAlone(true);
    if (!initWithSize(parent, DIALOG_BIG)) return false;
    setCrossShown(true);
    ring_ = stage::Sprite::create(layout::RING_IMAGE);
    if (!ring_) return false;
    const int chosen = Settings::getAvatar();
    for (int number = 1; number <= layout::AVATAR_COUNT; ++number) {
        char image[32];
        std::snprintf(image, sizeof image, layout::AVATAR_IMAGE, number);
        avatars_[number - 1] = createImageButton(image, avatarPosition(number), number);
        if (!avatars_[number - 1]) return false;
        if (number == chosen) ring_->setPosition(avatarPosition(number));
    }
    // Added after the avatars so that it is drawn over them.
    addDialogChild(ring_);
    return true;
}

stage::ControlButton* DialogChangeAvatar::getAvatarButton(int number) const {
    if (number < 1 || number > layout::AVATAR_COUNT) return nullptr;
    return avatars_[number - 1];
}

void DialogChangeAvatar::onButtonClicked(stage::Node* sender, stage::ControlEvent event) {
    // The base handles the cross and ignores other senders; the cross is not among avatars_, so a
    // click plays its sound once.
    BaseDialog::onButtonClicked(sender, event);
    for (stage::ControlButton* avatar : avatars_) {
        if (sender != avatar) continue;
        SFX::playClick();
        ring_->setPosition(avatar->getPosition());
        Settings::setAvatar(avatar->getTag());
    }
}

}  // namespace poker
