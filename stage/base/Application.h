#pragma once
// The game's side of the program's life: a program makes one Application (the game's
// subclass), and the backend calls it once the engine is up and whenever the program goes
// to the background or comes back. The backend's loop then drives Stage::advance until
// the Stage has ended.

namespace stage {

class Application {
public:
    // Becomes the shared application for its lifetime.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application made last and still alive, or null.
    static Application* shared();

    // Sets up the Stage and runs the first scene; false stops the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace stage
