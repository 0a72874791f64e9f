#pragma once
// Turns SIGINT and SIGTERM into a quit request for the gallery's main loop. The two
// signals are blocked in every thread and taken by a watcher thread of this object with
// sigwait(), which records the signal and, while SDL's event queue is up (between
// Forwarding's construction and destruction), pushes SDL_QUIT onto it: safe from another
// thread, unlike anything done inside a signal handler. So the window's loop ends on the
// quit event, and the off-screen loop asks received() between frames.
//
// Construct it first in main(), before SDL or any other thread starts: threads inherit
// the blocked signals from the one that creates them. A signal that comes before SDL is
// up is still recorded, and its quit event is pushed as soon as forwarding begins. One
// instance per process; main thread only.

#include <atomic>
#include <mutex>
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

    // Lets the watcher push quit events for as long as it lives: make it after the SDL
    // backend and let it go before (SDL's queue must not start or stop under a push).
    class Forwarding {
    public:
        explicit Forwarding(StopSignals& signals) : signals_(signals) { signals_.forward(true); }
        ~Forwarding() { signals_.forward(false); }
        Forwarding(const Forwarding&) = delete;
        Forwarding& operator=(const Forwarding&) = delete;

    private:
        StopSignals& signals_;
    };

private:
    void watch();
    void forward(bool on);

    std::atomic<int> received_{0};
    std::atomic<bool> stopping_{false};
    std::mutex forwardMutex_;
    bool forwarding_ = false;  // under forwardMutex_
    std::thread watcher_;
};

}  // namespace gallery
