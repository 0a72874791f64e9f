/*
 * Measures how long start-up takes and logs its milestones. The caller reports the window, the
 * launch and the presented frames as they happen, and each is stored as milliseconds since the
 * programStart given to the constructor. What nobody reports, the menu being prepared and being
 * ready, is found by polling the scene graph from a scheduled callback that watch() installs. A
 * negative time means that the milestone has not been reached.
 */
#include "nineseats/StartupTimes.h"

#include <cstdio>
#include <cstdlib>

#include "app/BaseLogoScene.h"
#include "scenes/GameScene.h"
#include "scenes/MenuScene.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace desktop {
namespace {

constexpr const char* kKey = "startup-times";
constexpr const char* kTag = "nineseats";

// Ready means the menu is a direct child of the running scene and no transition is under way.
bool menuIsReady() {
    const stage::Stage& stage = stage::Stage::instance();
    const stage::Scene* scene = stage.getRunningScene();
    if (!scene || stage.isInTransition()) return false;
    for (stage::Node* child : scene->getChildren())
        if (dynamic_cast<MenuScene*>(child)) return true;
    return false;
}

const MenuScene* menuIn(const stage::Scene* scene) {
    if (!scene) return nullptr;
    for (stage::Node* child : scene->getChildren())
        if (auto* menu = dynamic_cast<MenuScene*>(child)) return menu;
    return nullptr;
}

// The menu behind the logo (or already on screen) has built its table and that table's
// unseen first hand has ended: Play would find everything ready.
bool menuIsPreparedBehind() {
    const stage::Scene* running = stage::Stage::instance().getRunningScene();
    if (!running) return false;
    const MenuScene* menu = menuIn(running);
    for (stage::Node* child : running->getChildren()) {
        // While the logo runs, the menu is not yet on screen, so it is looked up in the scene the
        // logo will hand over to; this replaces a menu found directly.
        if (auto* logo = dynamic_cast<BaseLogoScene*>(child)) menu = menuIn(logo->getNextScene());
    }
    const GameScene* table = menu ? menu->getPreparedTable() : nullptr;
    // Pending winners on the table are the sign that its hand has ended.
    return table && !table->getPendingWinners().empty();
}

}  // namespace

StartupTimes::StartupTimes(Clock::time_point programStart) : start_(programStart) {
    if (const char* launch = std::getenv("NINESEATS_LAUNCH_NS"); launch && *launch) {
        launchNs_ = std::strtoll(launch, nullptr, 10);
        // The difference is the time from launch to programStart: 130 ms since launch with 10 ms
        // since the start gives 120 ms.
        mainAfterMs_ = msSinceLaunch() - sinceStart();
    }
}

double StartupTimes::msSinceLaunch() const {
    // The launch stamp comes from outside the process, so it is compared with the system clock's
    // time since the epoch, in nanoseconds; 2,500,000 of them give 2.5 ms.
    const long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return static_cast<double>(now - launchNs_) / 1e6;
}

std::string StartupTimes::fromLaunch() const {
    if (launchNs_ < 0) return {};
    char text[64];
    std::snprintf(text, sizeof text, " (from launch %.1f ms)", msSinceLaunch());
    return text;
}

// The scheduled callback holds this object's pointer and must not outlive it.
StartupTimes::~StartupTimes() { stage::Scheduler::shared().unscheduleAllForTarget(this); }

void StartupTimes::watch() {
    stage::Scheduler::shared().schedule(this, kKey, [this](float) { onFrame(); });
}

double StartupTimes::sinceStart() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

void StartupTimes::windowOpened(const stage::SdlBackend::OpenTimes& steps) {
    window_ = steps;
    windowMs_ = sinceStart();
}

void StartupTimes::launching() { launchingMs_ = sinceStart(); }

void StartupTimes::launched() { launchedMs_ = sinceStart(); }

void StartupTimes::framePresented() {
    // Called for later frames too; only the first one counts.
    if (firstFrameMs_ >= 0) return;
    firstFrameMs_ = sinceStart();
    stage::platformLog(stage::LogPriority::Info, kTag, "start-up: first frame of the logo after %.1f ms%s",
                       firstFrameMs_, fromLaunch().c_str());
    char libraries[64] = "";
    if (mainAfterMs_ >= 0) std::snprintf(libraries, sizeof libraries, "main() %.1f ms after the launch; ", mainAfterMs_);
    // The last two figures are differences: launching at 300 ms, launched at 450 and first frame
    // at 480 print 150.0 and 30.0.
    stage::platformLog(stage::LogPriority::Info, kTag,
                       "start-up phases: %swindow open at %.1f ms (SDL video %.1f, window %.1f, renderer %.1f), "
                       "application launched in %.1f ms, first frame drawn and presented in %.1f ms",
                       libraries, windowMs_, window_.videoMs, window_.windowMs, window_.rendererMs,
                       launchedMs_ - launchingMs_, firstFrameMs_ - launchedMs_);
}

void StartupTimes::onFrame() {
    if (preparedMs_ < 0 && menuIsPreparedBehind()) {
        preparedMs_ = sinceStart();
        stage::platformLog(stage::LogPriority::Info, kTag,
                           "start-up: menu prepared behind the logo (table built, first hand played) after %.1f ms",
                           preparedMs_);
    }
    if (menuReadyMs_ < 0 && menuIsReady()) {
        menuReadyMs_ = sinceStart();
        stage::platformLog(stage::LogPriority::Info, kTag, "start-up: menu ready after %.1f ms%s", menuReadyMs_,
                           fromLaunch().c_str());
    }
    // The two milestones are logged independently, so polling goes on until both have been seen.
    if (menuReadyMs_ >= 0 && preparedMs_ >= 0) stage::Scheduler::shared().unschedule(this, kKey);
}

}  // namespace desktop
