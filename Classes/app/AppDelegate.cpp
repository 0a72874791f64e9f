#include "app/AppDelegate.h"

#include "assets/AssetNames.h"

#include <chrono>
#include <cstdint>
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

namespace {

constexpr const char* kBuildMenuKey = "build the menu";

LogoScene* logoIn(stage::Scene* scene) {
    for (stage::Node* child : scene->getChildren())
        if (auto* logo = dynamic_cast<LogoScene*>(child)) return logo;
    return nullptr;
}

}  // namespace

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
    // The table's small pictures come from the generator's atlases: a handful of textures
    // (kNoAtlasesEnv set draws each from its own file, for comparing the two).
    if (!std::getenv(kNoAtlasesEnv)) stage::TextureCache::shared().setAtlasIndex(assets::ATLAS.index);

    // The logo shows first, with nothing but its own pictures to wait for; the menu and
    // its table are built behind it once its first frame is on screen, and it leaves for
    // them when they are whole.
    stage::Scene* logoScene = LogoScene::scene(nullptr, {});
    LogoScene* logo = logoScene ? logoIn(logoScene) : nullptr;
    if (!logo) {
        stage::platformLog(stage::LogPriority::Error, "nineseats", "start-up: the logo could not be built");
        return false;
    }
    stage.runWithScene(logoScene);
    const std::uint64_t drawnBefore = stage.getDrawnFrameCount();
    logo->schedule(kBuildMenuKey, [this, logo, drawnBefore](float) {
        if (stage::Stage::instance().getDrawnFrameCount() == drawnBefore) return;
        logo->unschedule(kBuildMenuKey);
        // The music starts with the logo's second frame: loading the track (a few
        // milliseconds where the device is open already) is no part of the first.
        SFX::playBg();
        buildMenuBehind(*logo);
    });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    stage::platformLog(stage::LogPriority::Info, "nineseats", "start-up: logo built in %.1f ms", ms);
    return true;
}

void AppDelegate::buildMenuBehind(LogoScene& logo) {
    const auto started = std::chrono::steady_clock::now();
    // Where the backend decodes in the background the menu's and its table's pictures
    // are only sized here: the decoder pool fills them in while the logo shows, and the
    // logo waits for them as for preloads, so the menu leaves nothing to decode.
    stage::TextureCache& textures = stage::TextureCache::shared();
    textures.setDeferredDecoding(true);
    stage::Scene* menu = MenuScene::scene();
    textures.setDeferredDecoding(false);
    if (!menu) {
        // Not a logo up for ever: the application ends.
        stage::platformLog(stage::LogPriority::Error, "nineseats", "start-up: the menu could not be built");
        menuFailed_ = true;
        stage::Stage::instance().end();
        return;
    }
    logo.setNextScene(menu, textures.decodingPaths());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    stage::platformLog(stage::LogPriority::Info, "nineseats", "start-up: menu and table built behind the logo in %.1f ms",
                       ms);
}

void AppDelegate::applicationDidEnterBackground() {
    stage::Stage::instance().pause();
    SFX::pauseBg();
}

void AppDelegate::applicationWillEnterForeground() {
    stage::Stage::instance().resume();
    // The music switch is read again here, so music that is switched off stays silent on return.
    SFX::resumeBg();
}
