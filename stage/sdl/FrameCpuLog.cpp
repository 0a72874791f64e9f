/*
 * Collects per-frame CPU times in memory and writes them out once, in the destructor, so no file
 * access falls inside a measured frame.
 */
#include "stage/sdl/FrameCpuLog.h"

#include <time.h>

#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "stage/base/Log.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace stage {

FrameCpuLog::FrameCpuLog() {
    // An unset or empty variable leaves path_ empty, which is what active() tests.
    if (const char* path = std::getenv(kEnv); path && *path) path_ = path;
}

FrameCpuLog::~FrameCpuLog() {
    if (!active()) return;
    std::ofstream out(path_, std::ios::trunc);
    for (const Frame& f : frames_) {
        out << f.ms << '\t' << f.scene << '\t' << f.counts.calls << '\t' << f.counts.triangles << '\t'
            << f.counts.textureSwitches << '\n';
    }
    if (!out) log("frame log: cannot write %s", path_.c_str());
}

double FrameCpuLog::threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // 2 s and 500000 ns give 2000.5 ms; only differences between two readings on the same thread
    // mean anything.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string FrameCpuLog::runningSceneKind() {
    const Scene* scene = Stage::instance().getRunningScene();
    if (!scene) return "none";
    // A scene without children is named by its own type.
    if (scene->getChildren().empty()) return typeid(*scene).name();
    const Node* first = scene->getChildren().front();
    return typeid(*first).name();
}

}  // namespace stage
