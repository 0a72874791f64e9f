// One game dialog drawn by the SDL software renderer off-screen and written as a PNG
// (screenshots/base_dialog.png under the working directory), for a person to look at;
// the test checks the few pixels that show the dimming, the background and the cross.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "GameDialogFixture.h"
#include "stage/render/Image.h"
#include "stage/scene/ColorLayer.h"
#include "stage/sdl/SdlBackend.h"

namespace {

constexpr stage::Color4B kTable{20, 110, 60, 255};

bool near(stage::Color4B a, stage::Color4B b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class BaseDialogPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Stage::instance().reset();
        backend = stage::SdlBackend::createOffscreen(1024, 600);
        ASSERT_TRUE(backend);
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    void TearDown() override {
        scene = nullptr;
        stage::Stage::instance().reset();
        backend.reset();
        stage::FileUtils::setAssetRoot("");
    }
    std::unique_ptr<stage::SdlBackend> backend;
    stage::Ref<stage::Scene> scene;
};

TEST_F(BaseDialogPictureTest, ADialogWithTitleButtonToggleAndCross) {
    stage::ColorLayer* table = stage::ColorLayer::create(kTable);
    scene->addChild(table);
    stage::Ref<poker::BaseDialog> dialog = poker::BaseDialog::create(table, poker::DIALOG_BIG);
    ASSERT_TRUE(dialog);
    ASSERT_NE(dialog->createTitle("Settings"), nullptr);
    ASSERT_NE(dialog->createButton(360.0f, 70.0f, "OK", poker::dialog_layout::BUTTON_SCALE), nullptr);
    stage::MenuItemToggle* sound = dialog->createToggle("Sound effects", true);
    stage::MenuItemToggle* refill = dialog->createToggle("Auto refill chips", false);
    ASSERT_NE(dialog->createMenu({{sound, {-250.0f, -110.0f}}, {refill, {-250.0f, -165.0f}}}), nullptr);
    dialog->setCrossShown(true);
    dialog->show();
    for (int i = 0; i < 60; ++i) backend->step(1.0f / 60.0f);
    std::optional<stage::Image> picture = backend->capture();
    ASSERT_TRUE(picture);

    const std::filesystem::path dir = std::filesystem::path(NINESEATS_TEST_OUTPUT) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(picture->savePng((dir / "base_dialog.png").string()));
    std::printf("picture: %s\n", (dir / "base_dialog.png").string().c_str());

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
