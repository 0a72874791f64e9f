#pragma once
// The game's application: at launch it sets the engine up (1024 x 600 design surface
// stretched over the screen, 1/60 s frames, no statistics overlay) and runs the logo;
// once the logo's first frame is on screen it starts the music and builds the menu with
// its prepared table behind the logo, which leaves for it when its time is over and the
// menu's pictures are in. In the background it stops the engine's clock and the music,
// and starts both again when it comes back. One instance, made by AppLauncher, lives for
// the process.
//
// Where it departs from what a reader may assume: the menu is built (and the music
// started) after the logo has first been drawn, not before, so that the first frame
// waits for nothing but the logo's own pictures; the player still sees the logo first,
// hears the music from its second frame on and gets a whole menu after it. A menu
// that cannot be built (one log line) ends the application (menuFailed) instead of
// leaving the logo up for ever.
//
// Main thread only.

#include "stage/base/Application.h"

class LogoScene;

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

    // The menu behind the logo could not be built: the Stage was ended.
    bool menuFailed() const { return menuFailed_; }

private:
    void buildMenuBehind(LogoScene& logo);

    bool menuFailed_ = false;
};
