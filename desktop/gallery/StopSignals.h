#pragma once
// Turns SIGINT and SIGTERM into a quit request for the gallery's main loop. The two
// signals are blocked in every thread and taken by a watcher thread of this object with
// sigwait(), which records the signal and pushes SDL_QUIT onto SDL's event queue (safe
// from any thread, unlike anything done inside a signal handler). So the window's loop
// ends on the quit event, and the off-screen loop asks received() between frames.
//
// Construct it first in main(), before SDL or any other thread starts: threads inherit
// the blocked signals from the one that creates them. A signal that comes before SDL is
// up is still recorded. One instance per process; main thread only.

#include <atomic>
#include <thread>

namespace gallery {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the program to stop, or 0.
    int received() const { return received_.load(); }

private:
    void watch();

    std::atomic<int> received_{0};
    std::atomic<bool> stopping_{false};
    std::thread watcher_;
};

}  // namespace gallery
