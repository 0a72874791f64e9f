#pragma once
// The main thread's CPU time of each frame a window draws, for measuring the game in a
// real window: when the environment variable kEnv names a file, the main loop times every
// frame that draws with the thread's own CPU clock (so other programs and the thread's
// waits do not count), and when the loop ends writes one line per frame to that file: the
// milliseconds, a tab, and the type of the running scene's first child (which tells the
// logo, the menu and the table apart). Without the variable it does nothing.

#include <string>
#include <utility>
#include <vector>

namespace stage {

class FrameCpuLog {
public:
    static constexpr const char* kEnv = "NINESEATS_FRAME_CPU_LOG";

    FrameCpuLog();
    ~FrameCpuLog();
    FrameCpuLog(const FrameCpuLog&) = delete;
    FrameCpuLog& operator=(const FrameCpuLog&) = delete;

    bool active() const { return !path_.empty(); }
    // The calling thread's CPU time in milliseconds.
    static double threadCpuMs();
    // What the running scene shows, by type.
    static std::string runningSceneKind();
    void record(double ms, std::string scene) { frames_.emplace_back(ms, std::move(scene)); }

private:
    std::string path_;
    std::vector<std::pair<double, std::string>> frames_;
};

}  // namespace stage
