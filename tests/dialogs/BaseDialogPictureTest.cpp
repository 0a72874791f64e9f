// One game dialog drawn by the SDL software renderer off-screen and written as a PNG
// (screenshots/base_dialog.png under the working directory), for a person to look at;
// the test checks the few pixels that show the dimming, the background and the cross.

#include <gtest/gtest.h>

#include "DialogPictureFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "GameDialogFixture.h"
#include "stage/render/Image.h"
#include "stage/scene/ColorLayer.h"
#include "stage/sdl/SdlBackend.h"

namespace {

using BaseDialogPictureTest = DialogPictureTest;

TEST_F(BaseDialogPictureTest, ADialogWithTitleButtonToggleAndCross) {
    stage::Ref<poker::BaseDialog> dialog = poker::BaseDialog::create(table, poker::DIALOG_BIG);
    ASSERT_TRUE(dialog);
    ASSERT_NE(dialog->createTitle("Settings"), nullptr);
    ASSERT_NE(dialog->createButton(360.0f, 70.0f, "OK", poker::dialog_layout::BUTTON_SCALE), nullptr);
    stage::MenuItemToggle* sound = dialog->createToggle("Sound effects", true);
    stage::MenuItemToggle* refill = dialog->createToggle("Auto refill chips", false);
    ASSERT_NE(dialog->createMenu({{sound, {-250.0f, -110.0f}}, {refill, {-250.0f, -165.0f}}}), nullptr);
    dialog->setCrossShown(true);
    dialog->show();
    std::optional<stage::Image> picture = shoot("base_dialog");
    ASSERT_TRUE(picture);

    // Outside the box the table shows through the dimming (black at 160 of 255).
    const float keep = 1.0f - 160.0f / 255.0f;
    const stage::Color4B dimmed(static_cast<std::uint8_t>(kTable.r * keep), static_cast<std::uint8_t>(kTable.g * keep),
                                static_cast<std::uint8_t>(kTable.b * keep), 255);
    EXPECT_TRUE(near(picture->at(20, 20), dimmed));
    // The background covers the middle, undimmed, and differs from the dimmed table.
    EXPECT_FALSE(near(picture->at(512, 300), dimmed, 20));
    // The cross sits at (685, 383) of the 720 x 420 background centred on the screen:
    // (512 - 360 + 685, 600 - (300 - 210 + 383)) in window pixels, and is drawn there.
    const stage::Color4B crossCentre = picture->at(512 - 360 + 685, 600 - (300 - 210 + 383));
    const stage::Color4B besideBox = picture->at(512 - 360 - 20, 300);
    EXPECT_FALSE(near(crossCentre, besideBox, 20));
}

}  // namespace
