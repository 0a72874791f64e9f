#pragma once
// An object with one worker thread of its own that runs its threadEntry() each time it is
// asked to (startThread). The thread is made on the first request and lives until the
// object goes: it sleeps on a futex between runs, so a computer seat costs one thread for
// as long as it sits at the table, not one per turn.
//
// The hand-off is two counters on wake words (see WakeWord): runs asked for, runs done.
// Asking wakes the worker only when it sleeps; a run's end wakes only the threads that
// sleep in waitUntilIdle.
//
// Lifetime: stopThread() ends the worker and waits for it. A derived class calls it first
// thing in its destructor (threadEntry() is virtual, and must not run on a half-destroyed
// object); the owner must not destroy the object while a run is requested or running (the
// seats guarantee this through the game lock and the game's lifetime). The base
// destructor stops a worker still left as a last resort.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

#include <pthread.h>

#include "engine/WakeWord.h"

namespace poker {

class BaseThread {
public:
    // The thread-making call, pthread_create by default; tests swap in one that fails.
    using Launcher = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

    BaseThread() = default;
    virtual ~BaseThread();
    BaseThread(const BaseThread&) = delete;
    BaseThread& operator=(const BaseThread&) = delete;

    virtual void threadEntry() = 0;

    // The worker's entry point: runs the worker loop of `object`, returns null.
    static void* internalThreadFunc(void* object);

    // Replaces the launcher; null restores pthread_create. It is used when a worker is
    // made, so an object whose worker already runs keeps it.
    static void setLauncher(Launcher launcher);
    static Launcher launcher();

    // A launcher that makes no thread, on purpose: a seat's turn is then decided at once on
    // the calling thread, as when no thread can be made, but without that being logged as a
    // failure. Tests install it to step frames deterministically; while it is installed no
    // run goes to a worker, not even to one that already exists.
    static int noThread(pthread_t* thread, const pthread_attr_t* attributes, void* (*entry)(void*), void* object);
    // The launcher now installed is noThread.
    static bool runsOnCallingThread();

    // Blocks until no run is requested or running, or until `deadline`; true when idle.
    // Idle means threadEntry() has returned, with whatever it released on the way out.
    bool waitUntilIdle(std::chrono::steady_clock::time_point deadline);
    // The worker thread exists.
    bool hasWorker();

protected:
    // Asks the worker to run threadEntry() once, making the worker when there is none.
    // False when there is no worker and none could be made (or noThread is installed):
    // nothing will run then.
    bool startThread();
    // Ends the worker after the run it is on, if any, and waits until it has exited.
    // Harmless without a worker, and when called again.
    void stopThread();

private:
    void workerLoop();
    // Runs asked for and runs done are counted modulo 2^31.
    static constexpr std::uint32_t kStopBit = 1;
    static constexpr std::uint32_t kRunStep = 2;
    static std::uint32_t runsAsked(std::uint32_t control) { return control >> 1; }
    static std::uint32_t runCount(std::uint32_t count) { return count & 0x7fffffffu; }

    std::mutex mutex_;  // guards making and ending the worker
    pthread_t thread_{};
    bool hasWorker_ = false;
    WakeWord control_;   // runs asked for times kRunStep, plus kStopBit while the worker must end
    WakeWord finished_;  // runs done

    static std::atomic<Launcher> launcher_;
};

}  // namespace poker
