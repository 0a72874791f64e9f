/*
 * Keeps the one application and its launch result in function-local statics, built on first use
 * and so independent of the order of static initialisation. launch() fills them, isLaunched()
 * reads them together with the application's own menu failure, and resetForTesting() clears both
 * so that a launch can run again.
 */
#include "app/AppLauncher.h"

#include <memory>

#include "app/AppDelegate.h"
#include "app/BaseLogoScene.h"
#include "common/StartUp.h"
#include "stage/render/TextureCache.h"

namespace {

std::unique_ptr<AppDelegate>& slot() {
    static std::unique_ptr<AppDelegate> app;
    return app;
}

bool& launchedFlag() {
    static bool launched = false;
    return launched;
}

// The library's load: the host's surface hook finds the launcher waiting.
const bool g_registered = [] {
    AppLauncher::registerWithStartUp();
    return true;
}();

}  // namespace

void AppLauncher::registerWithStartUp() { zq::StartUp::setLauncher(&AppLauncher::launch); }

void AppLauncher::prefetchLogo() {
    stage::TextureCache::shared().preload(
        {BaseLogoScene::kLabelImage, BaseLogoScene::kStudiosImage, BaseLogoScene::kBottomImage});
}

void AppLauncher::launch(int, int) {
    // A launch that failed also leaves its application in the slot, so later calls do nothing
    // until a reset.
    if (slot()) return;
    slot() = std::make_unique<AppDelegate>();
    launchedFlag() = slot()->applicationDidFinishLaunching();
}

AppDelegate* AppLauncher::application() { return slot().get(); }

bool AppLauncher::isLaunched() { return slot() && launchedFlag() && !slot()->menuFailed(); }

void AppLauncher::resetForTesting() {
    slot().reset();
    launchedFlag() = false;
}
