#include "app/AppDelegate.h"

#include "assets/AssetNames.h"

#include <chrono>
#include <cstdlib>
#include <vector>
#include <string>

#include "app/LogoScene.h"
#include "common/NotificationManager.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"
#include "sound/SFX.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"
#include "stage/text/BitmapFontCache.h"

bool AppDelegate::applicationDidFinishLaunching() {
    const auto started = std::chrono::steady_clock::now();
    // Before anything can post: the framework's news is delivered by the main loop.
    zq::NotificationManager::init();

    // One lost picture or font must not keep the menu or the table from being built:
    // each is told of once and a plain stand-in takes its place.
    stage::TextureCache::shared().setStandInsForMissing(true);
    stage::BitmapFontCache::shared().setStandInsForMissing(true);

    stage::Stage& stage = stage::Stage::instance();
    stage.setDesignResolution(stage::Size(kDesignWidth, kDesignHeight), stage::FitPolicy::ExactFit);
    stage.setDisplayStats(false);
    stage.setAnimationInterval(kFrameSeconds);

    // Leaving the table goes back to a new menu.
    GameScene::setMenuSceneMaker([] { return MenuScene::scene(); });
    // The menu and its table are built now, but where the backend decodes in the
    // background their pictures are only sized here: the decoder pool fills them in while
    // the logo shows, so the logo's first frame waits for nothing but its own images.
    stage::TextureCache& textures = stage::TextureCache::shared();
    // The table's small pictures come from the generator's atlases: a handful of textures
    // (kNoAtlasesEnv set draws each from its own file, for comparing the two).
    if (!std::getenv(kNoAtlasesEnv)) textures.setAtlasIndex(assets::ATLAS.index);
    textures.setDeferredDecoding(true);
    stage::Scene* menu = MenuScene::scene();
    textures.setDeferredDecoding(false);
    if (!menu) {
        stage::platformLog(stage::LogPriority::Error, "nineseats", "start-up: the menu could not be built");
        return false;
    }
    // The logo waits for those pictures as for preloads: the menu leaves nothing to decode.
    stage::Scene* logo = LogoScene::scene(menu, textures.decodingPaths());
    if (!logo) {
        stage::platformLog(stage::LogPriority::Error, "nineseats", "start-up: the logo could not be built");
        return false;
    }
    stage.runWithScene(logo);
    SFX::playBg();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    stage::platformLog(stage::LogPriority::Info, "nineseats", "start-up: menu, table and logo built in %.1f ms", ms);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    stage::Stage::instance().pause();
    SFX::pauseBg();
}

void AppDelegate::applicationWillEnterForeground() {
    stage::Stage::instance().resume();
    SFX::resumeBg();
}
