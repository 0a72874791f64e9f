#include "gallery/StopSignals.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>

namespace gallery {
namespace {

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

StopSignals::StopSignals() {
    const sigset_t set = stopSet();
    // Must precede the thread's creation, so the watcher inherits the mask.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    watcher_ = std::thread([this] { watch(); });
}

StopSignals::~StopSignals() {
    stopping_.store(true);
    // Wakes the watcher's sigwait(); the signal is blocked everywhere, so nothing else sees it.
    pthread_kill(watcher_.native_handle(), SIGTERM);
    watcher_.join();
}

void StopSignals::watch() {
    const sigset_t set = stopSet();
    while (true) {
        int signal = 0;
        if (sigwait(&set, &signal) != 0) continue;
        if (stopping_.load()) return;
        int expected = 0;
        // Only the first signal is kept: SIGINT followed by SIGTERM still reports SIGINT.
        received_.compare_exchange_strong(expected, signal);
        // Held through the push, so forward(false) cannot return while an event is being queued.
        std::lock_guard<std::mutex> lock(forwardMutex_);
        if (!forwarding_) continue;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void StopSignals::forward(bool on) {
    std::lock_guard<std::mutex> lock(forwardMutex_);
    forwarding_ = on;
    // A signal that came while nothing could be told (start-up, before SDL's queue was up)
    // is acted on now: the quit event waits in the queue for the loop's first look.
    if (on && received_.load() != 0) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

}  // namespace gallery
