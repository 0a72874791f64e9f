#pragma once
// An object that runs one method, threadEntry(), on a detached thread of its own.
// Nothing waits for the thread: the owner must keep the object alive until threadEntry()
// has returned (the seats guarantee this through the game lock and the game's lifetime).

#include <atomic>

#include <pthread.h>

namespace poker {

class BaseThread {
public:
    // The thread-making call, pthread_create by default; tests swap in one that fails.
    using Launcher = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

    virtual ~BaseThread();
    virtual void threadEntry() = 0;

    // The thread's entry point: runs threadEntry() on `object`, returns null.
    static void* internalThreadFunc(void* object);

    // Replaces the launcher; null restores pthread_create.
    static void setLauncher(Launcher launcher);
    static Launcher launcher();

    // A launcher that makes no thread, on purpose: a seat's turn is then decided at once on
    // the calling thread, as when no thread can be made, but without that being logged as a
    // failure. Tests install it to step frames deterministically.
    static int noThread(pthread_t* thread, const pthread_attr_t* attributes, void* (*entry)(void*), void* object);
    // The launcher now installed is noThread.
    static bool runsOnCallingThread();

protected:
    // Starts threadEntry() on a new detached thread. False when no thread could be made.
    bool startThread();

    pthread_t thread_{};  // the thread last started for this object

private:
    static std::atomic<Launcher> launcher_;
};

}  // namespace poker
