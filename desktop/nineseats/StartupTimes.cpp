#include "nineseats/StartupTimes.h"

#include "scenes/MenuScene.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace desktop {
namespace {

constexpr const char* kKey = "startup-times";
constexpr const char* kTag = "nineseats";

bool menuIsReady() {
    const stage::Stage& stage = stage::Stage::instance();
    const stage::Scene* scene = stage.getRunningScene();
    if (!scene || stage.isInTransition()) return false;
    for (stage::Node* child : scene->getChildren())
        if (dynamic_cast<MenuScene*>(child)) return true;
    return false;
}

}  // namespace

StartupTimes::~StartupTimes() { stage::Scheduler::shared().unscheduleAllForTarget(this); }

void StartupTimes::watch() {
    stage::Scheduler::shared().schedule(this, kKey, [this](float) { onFrame(); });
}

double StartupTimes::sinceStart() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

void StartupTimes::onFrame() {
    // The callback runs before a frame's drawing: the second call follows the first frame.
    if (++frames_ == 2) {
        firstFrameMs_ = sinceStart();
        stage::platformLog(stage::LogPriority::Info, kTag, "start-up: first frame of the logo after %.1f ms",
                           firstFrameMs_);
    }
    if (menuReadyMs_ < 0 && menuIsReady()) {
        menuReadyMs_ = sinceStart();
        stage::platformLog(stage::LogPriority::Info, kTag, "start-up: menu ready after %.1f ms", menuReadyMs_);
        stage::Scheduler::shared().unschedule(this, kKey);
    }
}

}  // namespace desktop
