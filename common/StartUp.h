#pragma once
// How the engine comes to life inside the Java host: the load hook hands the Java VM to
// the engine, and the drawing surface's creation starts the application once. The
// application is the game's; it registers its launcher here (one seam, so the framework
// does not depend on the game). Later surface creations only tell the engine
// ("event_come_to_foreground"); no scene changes.

#include <functional>

namespace zq {

class StartUp {
public:
    // Told the surface's size in pixels at its first creation; runs on the host's
    // rendering thread, which is the engine's main thread.
    using Launcher = std::function<void(int width, int height)>;

    static constexpr const char* kComeToForeground = "event_come_to_foreground";

    StartUp() = delete;

    static void setLauncher(Launcher launcher);
    // The surface was created with the given size.
    static void surfaceCreated(int width, int height);
    // True once the first creation has launched (or tried to launch) the application.
    static bool hasLaunched();
    // Back to the state before the first surface (tests).
    static void resetForTesting();
};

}  // namespace zq
