// The game started on an asset folder that lacks a few files: the menu and the table are
// built with plain stand-ins, the table deals hand after hand, and each missing file is
// told of once, not every frame.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameAssetsFixture.h"
#include "TurnsOnCallingThread.h"
#include "app/AppLauncher.h"
#include "assets/AssetNames.h"
#include "app/LogoScene.h"
#include "common/StartUp.h"
#include "engine/Game.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneLayout.h"
#include "scenes/MenuScene.h"
#include "stage/base/FileUtils.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/text/BitmapFontCache.h"
#include "stage/text/BitmapLabel.h"

namespace {

namespace fs = std::filesystem;

template <class T>
T* layerOf(stage::Scene* scene) {
    if (!scene) return nullptr;
    for (stage::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
}

struct MissingCase {
    const char* name;
    std::vector<std::string> removed;  // asset paths taken out of the copied folder
};

class MissingAssetsTest : public GameAssetsTest, public ::testing::WithParamInterface<MissingCase> {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        copy = fs::temp_directory_path() /
               ("nineseats-missing-assets-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::copy(NINESEATS_ASSET_DIR, copy, fs::copy_options::recursive);
        for (const std::string& path : GetParam().removed) ASSERT_TRUE(fs::remove(copy / path)) << path;
        dropFromAtlasIndex(GetParam().removed);
        stage::FileUtils::setAssetRoot(copy.string());
        zq::StartUp::resetForTesting();
        AppLauncher::resetForTesting();
        AppLauncher::registerWithStartUp();
    }
    void TearDown() override {
        clearScreen();
        stage::Stage::instance().reset();
        AppLauncher::resetForTesting();
        zq::StartUp::resetForTesting();
        stage::TextureCache::shared().setStandInsForMissing(false);
        stage::BitmapFontCache::shared().setStandInsForMissing(false);
        // Fonts are cached by full path: none may outlive the folder it came from.
        stage::BitmapFontCache::shared().clear();
        GameAssetsTest::TearDown();
        fs::remove_all(copy);
    }
    // A picture gone from the tree is gone from the atlases too: its line of the index.
    void dropFromAtlasIndex(const std::vector<std::string>& removed) {
        const fs::path index = copy / assets::ATLAS.index;
        std::ifstream in(index);
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            const std::string picture = line.substr(0, line.find('\t'));
            if (std::find(removed.begin(), removed.end(), picture) == removed.end()) kept += line + '\n';
        }
        in.close();
        std::ofstream(index, std::ios::trunc) << kept;
    }
    int linesNaming(const std::string& path) const {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(path) != std::string::npos;
        return n;
    }

    enginetest::TurnsOnCallingThread turns;
    fs::path copy;
};

TEST_P(MissingAssetsTest, TheGameStartsAndTheTableDealsWithStandInsAndOneLineEach) {
    zq::StartUp::surfaceCreated(1024, 600);
    ASSERT_TRUE(AppLauncher::isLaunched());
    run(3.2f);
    MenuScene* menu = layerOf<MenuScene>(stage::Stage::instance().getRunningScene());
    ASSERT_NE(menu, nullptr) << "the menu was not built";
    GameScene* table = menu->getPreparedTable();
    ASSERT_NE(table, nullptr);
    // Long enough for several hands of the prepared table (no human, no pauses).
    run(30.0f);
    EXPECT_NE(table->getBoardMessage()->getString(), table_layout::WAITING_MESSAGE);
    int seated = 0;
    for (int seat = 0; seat < 9; ++seat) seated += table->getSeat(seat) != nullptr;
    EXPECT_GE(seated, 2);
    for (const std::string& path : GetParam().removed) {
        // The decoder's (or parser's) line and the stand-in's.
        EXPECT_GE(linesNaming(path), 1) << path;
        EXPECT_LE(linesNaming(path), 2) << path;
    }
    EXPECT_LT(logLines.size(), 400u) << "the log is flooded";
}

INSTANTIATE_TEST_SUITE_P(
    Assets, MissingAssetsTest,
    ::testing::Values(MissingCase{"form", {"game/form.png"}}, MissingCase{"ring", {"game/ring.png"}},
                      MissingCase{"formRingIconAndFont",
                                  {"game/form.png", "game/ring.png", "menu/ic_help.png", "fonts/arial20b.fnt"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
