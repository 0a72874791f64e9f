#include "common/StartUp.h"

#include <mutex>
#include <utility>

#include "stage/base/Geometry.h"
#include "stage/scene/Stage.h"
#include "stage/services/Notifications.h"

namespace zq {
namespace {

std::mutex g_mutex;
StartUp::Launcher g_launcher;
bool g_launched = false;

}  // namespace

void StartUp::setLauncher(Launcher launcher) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_launcher = std::move(launcher);
}

void StartUp::surfaceCreated(int width, int height) {
    Launcher launcher;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        first = !g_launched;
        g_launched = true;
        if (first) launcher = g_launcher;
    }
    if (!first) {
        // The host re-created its graphics context: the engine's textures live in memory
        // here, so there is nothing to reload; the engine is told.
        stage::Notifications::shared().post(kComeToForeground);
        return;
    }
    stage::Stage::instance().setFrameSize(stage::Size(static_cast<float>(width), static_cast<float>(height)));
    if (launcher) launcher(width, height);
}

bool StartUp::hasLaunched() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_launched;
}

void StartUp::resetForTesting() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_launched = false;
    g_launcher = nullptr;
}

}  // namespace zq
