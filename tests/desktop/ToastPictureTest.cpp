// The toast as drawn by the SDL backend's off-screen software renderer: a dark box with
// the text near the bottom centre over the scene, gone after about two seconds. The
// picture is written to toast.png in the test build folder.

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/ZQServerHelper.h"
#include "desktop/host/DesktopHost.h"
#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr stage::Color4B kBackground{30, 110, 60, 255};

bool near(stage::Color4B a, stage::Color4B b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class ToastPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Stage::instance().reset();
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
        backend = stage::SdlBackend::createOffscreen(1024, 600);
        ASSERT_TRUE(backend);
        stage::Scene* scene = stage::Scene::create();
        scene->addChild(stage::ColorLayer::create(kBackground));
        stage::Stage::instance().runWithScene(scene);
        zq::ZQServerHelper::setDesktopHost(std::make_shared<desktop::DesktopHost>());
    }
    void TearDown() override {
        zq::ZQServerHelper::setDesktopHost(nullptr);
        stage::Stage::instance().reset();
        backend.reset();
        stage::FileUtils::setAssetRoot("");
    }
    stage::Image after(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) backend->step(kFrame);
        std::optional<stage::Image> image = backend->capture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : stage::Image(0, 0);
    }

    std::unique_ptr<stage::SdlBackend> backend;
};

}  // namespace

TEST_F(ToastPictureTest, TheToastIsDrawnOverTheSceneAndThenGoes) {
    zq::ZQServerHelper::toast("Chips saved: 12,500");
    const stage::Image shown = after(0.5f);
    shown.savePng(std::string(NINESEATS_TEST_OUTPUT) + "/toast.png");
    // Window rows count from the top; the box's centre is 90 design units above the bottom.
    const int boxRow = 600 - 90;
    int dark = 0, light = 0;
    for (int x = 380; x < 644; ++x) {
        const stage::Color4B c = shown.at(x, boxRow + 18);  // below the text: box only
        dark += c.r < 60 && c.g < 60 && c.b < 60;
        const stage::Color4B t = shown.at(x, boxRow);
        light += t.r > 200 && t.g > 200 && t.b > 200;
    }
    EXPECT_GT(dark, 200) << "the dark box under the text";
    EXPECT_GT(light, 10) << "the text's light strokes";
    EXPECT_TRUE(near(shown.at(512, 200), kBackground)) << "the scene around it";
    const stage::Image gone = after(1.8f);
    EXPECT_TRUE(near(gone.at(512, boxRow + 18), kBackground));
}
