#include "common/StartUp.h"

#include <mutex>
#include <utility>

#include "stage/base/Geometry.h"
#include "stage/scene/Stage.h"
#include "stage/services/Notifications.h"

namespace zq {
namespace {

// Made on first use: the application registers its launcher from a static initialiser of
// the same library, which may run before this file's globals would be constructed.
struct State {
    std::mutex mutex;
    StartUp::Launcher launcher;
    bool launched = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void StartUp::setLauncher(Launcher launcher) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.launcher = std::move(launcher);
}

void StartUp::surfaceCreated(int width, int height) {
    Launcher launcher;
    bool first = false;
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        first = !s.launched;
        s.launched = true;
        if (first) launcher = s.launcher;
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
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.launched;
}

void StartUp::resetForTesting() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.launched = false;
    s.launcher = nullptr;
}

}  // namespace zq
