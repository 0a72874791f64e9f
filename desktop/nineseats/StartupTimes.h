#pragma once
// Logs how long the program took from its start to the logo's first frame on screen, to
// the menu being prepared behind the logo (its table built and that table's unseen first
// hand played) and to the menu being ready (on screen, its transition over), one line
// each with the milliseconds. It watches through a per-frame callback on the shared
// scheduler and stops watching once the last of them has been seen. When the launcher
// exported NINESEATS_LAUNCH_NS (its wall clock in nanoseconds just before the exec), the
// first frame and the menu's lines also say how long it was from the launch, library
// loading included. Main thread only.

#include <chrono>
#include <string>

#include "stage/base/RefCounted.h"

namespace desktop {

class StartupTimes : public stage::RefCounted {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupTimes(Clock::time_point programStart);
    ~StartupTimes() override;

    void watch();
    double firstFrameMs() const { return firstFrameMs_; }
    double menuPreparedMs() const { return preparedMs_; }
    double menuReadyMs() const { return menuReadyMs_; }

private:
    void onFrame();
    double sinceStart() const;
    // " (from launch N ms)", or nothing without a launch time.
    std::string fromLaunch() const;

    Clock::time_point start_;
    long long launchNs_ = -1;
    int frames_ = 0;
    double firstFrameMs_ = -1.0;
    double preparedMs_ = -1.0;
    double menuReadyMs_ = -1.0;
};

}  // namespace desktop
