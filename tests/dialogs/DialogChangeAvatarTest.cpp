/*
 * Drives the avatar picker with simulated taps and compares what is on screen with what Settings
 * holds. The stored avatar is the shared state: it is written before create, which places the ring
 * from it, and a tap writes it back without waiting for the dialog to close. The last test covers
 * a layer that already shows a dialog, where the picker stays unattached.
 */
#include <gtest/gtest.h>

#include "StoredDialogFixture.h"
#include "dialogs/DialogChangeAvatar.h"
#include "profile/Settings.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/ui/ControlButton.h"

namespace {

using poker::DialogChangeAvatar;

class DialogChangeAvatarTest : public StoredDialogTest {};

TEST_F(DialogChangeAvatarTest, EighteenAvatarsInThreeRowsOfSixWithTheRingOnTheChosenOne) {
    // Seven spot checks pin the grid: columns are 105 apart, rows 100 apart, counted from the top
    // left. Avatar 9 is the third of row two, so x is 100 + 2 * 105 = 310 and y is 180.
    const struct {
        int number;
        stage::Vec2 at;
    } corners[] = {{1, {100.0f, 280.0f}}, {6, {625.0f, 280.0f}}, {7, {100.0f, 180.0f}},
                   {12, {625.0f, 180.0f}}, {13, {100.0f, 80.0f}}, {18, {625.0f, 80.0f}}, {9, {310.0f, 180.0f}}};
    // The ring gets its first place at create, so each stored value needs a new dialog.
    for (int stored : {1, 9, 13, 18}) {
        SCOPED_TRACE(stored);
        Settings::setAvatar(stored);
        stage::Ref<DialogChangeAvatar> dialog = DialogChangeAvatar::create(parent.get());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isShowOnlyIfAlone());
        EXPECT_TRUE(dialog->getCrossButton()->isVisible());
        for (const auto& c : corners) EXPECT_EQ(dialog->getAvatarButton(c.number)->getPosition(), c.at) << c.number;
        for (int n = 1; n <= 18; ++n) {
            stage::ControlButton* button = dialog->getAvatarButton(n);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getTag(), n);
            EXPECT_EQ(button->getParent(), dialog->getBackground());
            EXPECT_FALSE(button->isZoomOnTouchDown());
        }
        // Numbers run from 1 to 18; the neighbours on both sides give null.
        EXPECT_EQ(dialog->getAvatarButton(0), nullptr);
        EXPECT_EQ(dialog->getAvatarButton(19), nullptr);
        // The ring is drawn over the avatars: the background's last child.
        EXPECT_EQ(dialog->getBackground()->getChildren().back(), dialog->getRing());
        EXPECT_EQ(dialog->getRing()->getPosition(), DialogChangeAvatar::avatarPosition(stored));
    }
}

TEST_F(DialogChangeAvatarTest, ATapMovesTheRingAndStoresTheAvatarAtOnce) {
    Settings::setAvatar(1);
    RecordingListener listener(parent.get());
    stage::Ref<DialogChangeAvatar> dialog = DialogChangeAvatar::create(parent.get());
    ASSERT_TRUE(dialog);
    dialog->setListener(&listener);
    showSettled(dialog.get());
    int expectedClicks = 0;
    // Avatar 2 comes up twice, which covers a return to an earlier choice; as the last tap it is
    // also the value expected after closing.
    for (int number : {7, 18, 2, 13, 2}) {
        SCOPED_TRACE(number);
        tapAt(onScreen(dialog.get(), DialogChangeAvatar::avatarPosition(number)));
        EXPECT_EQ(Settings::getAvatar(), number);
        EXPECT_EQ(dialog->getRing()->getPosition(), DialogChangeAvatar::avatarPosition(number));
        EXPECT_EQ(clicks(), ++expectedClicks);
    }
    // Closed by the back key, the choice stays.
    backend.backKey();
    frames(kSettle);
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].code, 0);
    EXPECT_EQ(Settings::getAvatar(), 2);
}

TEST_F(DialogChangeAvatarTest, ItStaysAwayFromALayerThatShowsAGameDialog) {
    stage::Ref<RecordingDialog> first = RecordingDialog::create(parent.get(), poker::DIALOG_BIG);
    showSettled(first.get());
    stage::Ref<DialogChangeAvatar> dialog = DialogChangeAvatar::create(parent.get());
    ASSERT_TRUE(dialog);
    // Create succeeds over another dialog; it is the showing that is declined, and the null parent
    // is the sign of it.
    showSettled(dialog.get());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
