#pragma once
// The main thread's CPU time of each frame a window draws, for measuring the game in a
// real window: when the environment variable kEnv names a file, the main loop times every
// frame that draws with the thread's own CPU clock (so other programs and the thread's
// waits do not count), and when the loop ends writes one line per frame to that file,
// tab-separated: the milliseconds, the type of the running scene's first child (which
// tells the logo, the menu and the table apart), and the frame's draw calls, triangles
// and texture switches. Without the variable it does nothing.

#include <string>
#include <vector>

namespace stage {

// What one frame handed to the renderer.
struct FrameDrawCounts {
    int calls = 0;
    int triangles = 0;
    int textureSwitches = 0;  // calls with another texture than the call before (the first counts)
};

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
    void record(double ms, std::string scene, FrameDrawCounts counts) {
        frames_.push_back({ms, std::move(scene), counts});
    }

private:
    struct Frame {
        double ms;
        std::string scene;
        FrameDrawCounts counts;
    };
    std::string path_;
    std::vector<Frame> frames_;
};

}  // namespace stage
