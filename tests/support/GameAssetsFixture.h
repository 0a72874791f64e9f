#pragma once
// WidgetTest with the asset root at the game's generated assets (tools/assetgen), for
// widgets built from the game's own images and fonts, and a fresh store for the settings
// they read. Suites that use it get NINESEATS_ASSET_DIR from tests/CMakeLists.txt.

#include "WidgetFixture.h"
#include "profile/GameStore.h"
#include "stage/base/FileUtils.h"
#include "stage/headless/ScopedDataDir.h"

class GameAssetsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        stage::FileUtils::setAssetRoot(NINESEATS_ASSET_DIR);
    }

    stage::ScopedDataDir dataDir{poker::GameStore::kAppName};
};
