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
    // Null is never stored, so startThread() can call the pointer unchecked.
    launcher_.store(launcher ? launcher : &pthread_create);
}

BaseThread::Launcher BaseThread::launcher() { return launcher_.load(); }

// Any non-zero result makes startThread() return false.
int BaseThread::noThread(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) { return EAGAIN; }

bool BaseThread::runsOnCallingThread() { return launcher_.load() == &BaseThread::noThread; }

bool BaseThread::startThread() {
    const Launcher launch = launcher_.load();
    if (launch == &BaseThread::noThread) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (control_.load() & kStopBit) return false;
        if (!hasWorker_) {
            // No run is under way without a worker, so the new worker starts counting from
            // the runs done so far and finds this run asked for.
            pthread_t thread{};
            if (launch(&thread, nullptr, &BaseThread::internalThreadFunc, this) != 0) return false;
            thread_ = thread;
            hasWorker_ = true;
        }
        // Publishes everything written before the request to the worker's run.
        control_.fetchAdd(kRunStep);
    }
    return true;
}

void BaseThread::stopThread() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!hasWorker_) return;
    hasWorker_ = false;
    const pthread_t thread = thread_;
    control_.fetchOr(kStopBit);
    lock.unlock();
    if (pthread_equal(thread, pthread_self())) {
        // Destroyed from its own run: the worker cannot wait for itself. It leaves the loop
        // when the run returns; it must not touch the object then, so this is a defect of
        // the caller, logged.
        STAGE_LOG_ERROR_AT("Classes/engine/BaseThread");
        pthread_detach(thread);
        return;
    }
    pthread_join(thread, nullptr);
    // A later request may make a new worker.
    control_.fetchAnd(~kStopBit);
}

bool BaseThread::waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::uint32_t done = finished_.load();
    if (runCount(done) == runCount(runsAsked(control_.load()))) return true;
    for (;;) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        finished_.sleepWhile(done, deadline);
        done = finished_.load();
        if (runCount(done) == runCount(runsAsked(control_.load()))) return true;
    }
}

bool BaseThread::hasWorker() {
    std::lock_guard<std::mutex> lock(mutex_);
    return hasWorker_;
}

void BaseThread::workerLoop() {
    std::uint32_t taken = finished_.load();
    for (;;) {
        const std::uint32_t control = control_.load();
        // A run asked for before the stop is still made: its caller counts on an answer.
        if (runCount(runsAsked(control)) != runCount(taken)) {
            ++taken;
            threadEntry();
            // Publishes the run's writes to the waiters. The object outlives this: its
            // destructor joins the worker first.
            finished_.store(runCount(taken));
            continue;
        }
        if (control & kStopBit) break;
        control_.sleepWhile(control);
    }
}

}  // namespace poker
