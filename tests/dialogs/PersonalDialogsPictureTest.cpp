// The settings dialog and its sub-dialogs drawn by the SDL software renderer off-screen
// and written as PNGs (screenshots/<name>.png under the working directory), for a person
// to look at; the test checks that each dialog drew its box and something on it.

#include <gtest/gtest.h>

#include "DialogPictureFixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/DialogCardBacks.h"
#include "dialogs/DialogCardStyle.h"
#include "dialogs/DialogChangeAvatar.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/DialogSettings.h"
#include "dialogs/DialogStakes.h"
#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/base/FileUtils.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/render/Image.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/ControlButton.h"
#include "stage/ui/EditBox.h"

namespace {

class PersonalDialogsPictureTest : public DialogPictureTest {
protected:
    // Shows the dialog, lets it grow, writes the picture and checks the box was drawn.
    void shoot(poker::BaseDialog* dialog, const std::string& name) {
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        std::optional<stage::Image> picture = DialogPictureTest::shoot(name);
        ASSERT_TRUE(picture);
        // The box covers the middle and differs from the dimmed table outside it.
        const stage::Color4B outside = picture->at(20, 20);
        const stage::Color4B middle = picture->at(512, 300);
        EXPECT_GT(std::abs(outside.r - middle.r) + std::abs(outside.g - middle.g) + std::abs(outside.b - middle.b), 60);
    }
};

TEST_F(PersonalDialogsPictureTest, Settings) {
    Settings::setAutoRefill(true);
    Settings::setMaxPlayers(6);
    shoot(poker::DialogSettings::create(table), "settings_dialog");
}

TEST_F(PersonalDialogsPictureTest, Stakes) {
    poker::PlayerInfo human = poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo();
    human.cash = 250'000;
    poker::PlayersBuilder::getInstance()->save(human);
    Settings::setMinimumBid(12'000);
    Settings::setGameSpeed(GAME_SPEED_FAST);
    shoot(poker::DialogStakes::create(table), "stakes_dialog");
}

TEST_F(PersonalDialogsPictureTest, NickNameWithTextTyped) {
    poker::DialogNickName* dialog = poker::DialogNickName::create(table);
    ASSERT_NE(dialog, nullptr);
    dialog->getEditBox()->setText("Ace \xE2\x99\xA0 Jack");
    shoot(dialog, "nick_name_dialog");
}

// A refused name says why under the field.
TEST_F(PersonalDialogsPictureTest, NickNameRefusedWithItsReason) {
    poker::DialogNickName* dialog = poker::DialogNickName::create(table);
    ASSERT_NE(dialog, nullptr);
    dialog->getEditBox()->setText("Player 7");
    dialog->onButtonClicked(dialog->getOkButton(), stage::ControlEvent::TouchUpInside);
    EXPECT_FALSE(dialog->getMessage()->getString().empty());
    shoot(dialog, "nick_name_refused");
}

TEST_F(PersonalDialogsPictureTest, Avatars) {
    Settings::setAvatar(9);
    shoot(poker::DialogChangeAvatar::create(table), "avatar_dialog");
}

TEST_F(PersonalDialogsPictureTest, CardStyle) {
    Settings::setCardFaceGroupId(1);
    shoot(poker::DialogCardStyle::create(table), "card_style_dialog");
}

TEST_F(PersonalDialogsPictureTest, CardBacks) {
    Settings::setCardBackGroupId(6);
    shoot(poker::DialogCardBacks::create(table), "card_backs_dialog");
}

}  // namespace
