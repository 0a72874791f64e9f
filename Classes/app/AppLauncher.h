#pragma once
// The application's side of the host's start-up hooks: at library load it registers its
// launcher with zq::StartUp, so the first creation of the drawing surface makes the one
// AppDelegate and launches it. A program without the Java host (the desktop program) goes
// through the same hook: zq::StartUp::surfaceCreated(width, height).
//
// Main thread only (the host's rendering thread is the engine's main thread).

class AppDelegate;

class AppLauncher {
public:
    AppLauncher() = delete;

    // Registers launch() with zq::StartUp (done once when the library loads; again after a
    // StartUp reset).
    static void registerWithStartUp();
    // Starts decoding the logo's pictures on the texture cache's decoders, for a host
    // that can ask before it has made its drawing surface (the desktop program, while its
    // window opens): the logo then finds them decoded. Without it the logo decodes them
    // when it is built.
    static void prefetchLogo();
    // Makes the application, if there is none yet, and launches it.
    static void launch(int width, int height);
    // The application made by launch(), or null.
    static AppDelegate* application();
    // Whether the last launch succeeded and the menu behind the logo has not failed since.
    static bool isLaunched();
    // Destroys the application (tests).
    static void resetForTesting();
};
