#pragma once
// Dialogs drawn by the SDL software renderer off-screen over a green table layer, on the
// generated assets, and written as PNGs (screenshots/<name>.png in the build tree) for a
// person to look at; a fresh store for what the dialogs read. The suite defines
// NINESEATS_ASSET_DIR and NINESEATS_TEST_OUTPUT (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "profile/GameStore.h"
#include "stage/base/FileUtils.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/render/Image.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/sdl/SdlBackend.h"

class DialogPictureTest : public ::testing::Test {
protected:
    static constexpr stage::Color4B kTable{20, 110, 60, 255};
    static constexpr int kSettle = 60;

    void SetUp() override {
        stage::Stage::instance().reset();
        backend = stage::SdlBackend::createOffscreen(1024, 600);
        ASSERT_TRUE(backend);
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        table = stage::ColorLayer::create(kTable);
        scene->addChild(table);
    }
    void TearDown() override {
        scene = nullptr;
        stage::Stage::instance().reset();
        backend.reset();
        stage::FileUtils::setAssetRoot("");
    }
    void settle() {
        for (int i = 0; i < kSettle; ++i) backend->step(1.0f / 60.0f);
    }
    // Lets what is on screen settle, captures it and writes screenshots/<name>.png.
    std::optional<stage::Image> shoot(const std::string& name) {
        settle();
        std::optional<stage::Image> picture = backend->capture();
        if (!picture) return picture;
        const std::filesystem::path dir = std::filesystem::path(NINESEATS_TEST_OUTPUT) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(picture->savePng(path));
        std::printf("picture: %s\n", path.c_str());
        return picture;
    }
    static bool near(stage::Color4B a, stage::Color4B b, int tolerance = 6) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
    std::unique_ptr<stage::SdlBackend> backend;
    stage::Ref<stage::Scene> scene;
    stage::ColorLayer* table = nullptr;  // a child of the scene
};
