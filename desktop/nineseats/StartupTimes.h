#pragma once
// Logs how long the program took from its start to the logo's first frame on screen (the
// moment its present returned, as the floor program in bench/startup measures its own),
// to the menu being prepared behind the logo (its table built and that table's unseen
// first hand played) and to the menu being ready (on screen, its transition over), one
// line each with the milliseconds, and with the first frame a line of the phases before
// it: the window's steps, the application's launch and the first frame itself. It
// watches the menu through a per-frame callback on the shared scheduler and stops once
// the last line has been written. When the launcher exported NINESEATS_LAUNCH_NS (its
// wall clock in nanoseconds just before the exec), the first frame and the menu's lines
// also say how long it was from the launch, library loading included. Main thread only.

#include <chrono>
#include <string>

#include "stage/base/RefCounted.h"
#include "stage/sdl/SdlBackend.h"

namespace desktop {

class StartupTimes : public stage::RefCounted {
public:
    using Clock = std::chrono::steady_clock;

    explicit StartupTimes(Clock::time_point programStart);
    ~StartupTimes() override;

    void watch();
    // The program tells these as they happen, in this order.
    void windowOpened(const stage::SdlBackend::OpenTimes& steps);
    void launching();
    void launched();
    // Every present; the first one is the logo's first frame.
    void framePresented();
    double firstFrameMs() const { return firstFrameMs_; }
    double menuPreparedMs() const { return preparedMs_; }
    double menuReadyMs() const { return menuReadyMs_; }

private:
    void onFrame();
    double sinceStart() const;
    // " (from launch N ms)", or nothing without a launch time.
    std::string fromLaunch() const;
    double msSinceLaunch() const;

    Clock::time_point start_;
    long long launchNs_ = -1;
    stage::SdlBackend::OpenTimes window_;
    double mainAfterMs_ = -1.0;  // from the launch to main(), when known
    double windowMs_ = -1.0;
    double launchingMs_ = -1.0;
    double launchedMs_ = -1.0;
    double firstFrameMs_ = -1.0;
    double preparedMs_ = -1.0;
    double menuReadyMs_ = -1.0;
};

}  // namespace desktop
