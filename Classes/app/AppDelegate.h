#pragma once
// The game's application: at launch it sets the engine up (1024 x 600 design surface
// stretched over the screen, 1/60 s frames, no statistics overlay), builds the menu with
// its prepared table, runs the logo in front of it and starts the music; in the
// background it stops the engine's clock and the music, and starts both again when it
// comes back. It has no state of its own. One instance, made by AppLauncher, lives for
// the process.
//
// Where it departs from what a reader may assume: a menu that cannot be built (its images
// missing) fails the launch (false, one log line) instead of leaving the logo up for ever.
//
// Main thread only.

#include "stage/base/Application.h"

class AppDelegate : public stage::Application {
public:
    static constexpr float kDesignWidth = 1024.0f;
    static constexpr float kDesignHeight = 600.0f;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Set (to anything), every picture is drawn from its own file instead of the atlases.
    static constexpr const char* kNoAtlasesEnv = "NINESEATS_NO_ATLASES";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
