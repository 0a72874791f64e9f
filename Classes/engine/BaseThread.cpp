#include "engine/BaseThread.h"

#include <cerrno>

#include "stage/base/Log.h"

namespace poker {

std::atomic<BaseThread::Launcher> BaseThread::launcher_{&pthread_create};

BaseThread::~BaseThread() { stopThread(); }

void* BaseThread::internalThreadFunc(void* object) {
    static_cast<BaseThread*>(object)->workerLoop();
    return nullptr;
}

void BaseThread::setLauncher(Launcher launcher) {
    launcher_.store(launcher ? launcher : &pthread_create);
}

BaseThread::Launcher BaseThread::launcher() { return launcher_.load(); }

int BaseThread::noThread(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

bool BaseThread::runsOnCallingThread() { return launcher_.load() == &BaseThread::noThread; }

bool BaseThread::startThread() {
    const Launcher launch = launcher_.load();
    if (launch == &BaseThread::noThread) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_) return false;
    if (!hasWorker_) {
        // Made under the lock: the new worker's first look at the flags waits for it, and
        // finds the run already requested.
        pthread_t thread{};
        if (launch(&thread, nullptr, &BaseThread::internalThreadFunc, this) != 0) return false;
        thread_ = thread;
        hasWorker_ = true;
    }
    requested_ = true;
    lock.unlock();
    wake_.notify_one();
    return true;
}

void BaseThread::stopThread() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!hasWorker_) return;
    stopping_ = true;
    hasWorker_ = false;
    const pthread_t thread = thread_;
    lock.unlock();
    wake_.notify_one();
    if (pthread_equal(thread, pthread_self())) {
        // Destroyed from its own run: the worker cannot wait for itself. It leaves the loop
        // when the run returns; it must not touch the object then, so this is a defect of
        // the caller, logged.
        STAGE_LOG_ERROR_AT("Classes/engine/BaseThread");
        pthread_detach(thread);
        return;
    }
    pthread_join(thread, nullptr);
    std::lock_guard<std::mutex> relock(mutex_);
    stopping_ = false;
}

bool BaseThread::waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    return settled_.wait_until(lock, deadline, [this] { return !requested_ && !running_; });
}

bool BaseThread::hasWorker() {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasWorker_;
}

void BaseThread::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        // A run asked for before the stop is still made: its caller counts on an answer.
        if (!requested_) break;
        requested_ = false;
        running_ = true;
        lock.unlock();
        threadEntry();
        lock.lock();
        running_ = false;
        // Notified unlocked, so a waiter that wakes at once does not block on the mutex
        // again. The object outlives this: its destructor joins the worker first.
        lock.unlock();
        settled_.notify_all();
        lock.lock();
    }
    settled_.notify_all();
}

}  // namespace poker
