/*
 * Launches threadEntry() through a replaceable function pointer. startThread() hands the object to
 * the launcher as an untyped pointer, and internalThreadFunc turns it back on the new thread.
 */
#include "engine/BaseThread.h"

#include <cerrno>

namespace poker {

std::atomic<BaseThread::Launcher> BaseThread::launcher_{&pthread_create};

BaseThread::~BaseThread() = default;

void* BaseThread::internalThreadFunc(void* object) {
    static_cast<BaseThread*>(object)->threadEntry();
    return nullptr;
}

void BaseThread::setLauncher(Launcher launcher) {
    // Null is never stored, so startThread() can call the pointer unchecked.
    launcher_.store(launcher ? launcher : &pthread_create);
}

BaseThread::Launcher BaseThread::launcher() { return launcher_.load(); }

// Any non-zero result makes startThread() return false.
int BaseThread::noThread(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

bool BaseThread::runsOnCallingThread() { return launcher_.load() == &BaseThread::noThread; }

bool BaseThread::startThread() {
    pthread_t thread{};
    if (launcher_.load()(&thread, nullptr, &BaseThread::internalThreadFunc, this) != 0) return false;
    // The handle is written by this thread only; the new thread never reads it.
    thread_ = thread;
    // A detached thread releases its resources when it ends, with no join.
    pthread_detach(thread);
    return true;
}

}  // namespace poker
