#include "engine/BaseThread.h"

namespace poker {

std::atomic<BaseThread::Launcher> BaseThread::launcher_{&pthread_create};

BaseThread::~BaseThread() = default;

void* BaseThread::internalThreadFunc(void* object) {
    static_cast<BaseThread*>(object)->threadEntry();
    return nullptr;
}

void BaseThread::setLauncher(Launcher launcher) {
    launcher_.store(launcher ? launcher : &pthread_create);
}

bool BaseThread::startThread() {
    pthread_t thread{};
    if (launcher_.load()(&thread, nullptr, &BaseThread::internalThreadFunc, this) != 0) return false;
    // The handle is written by this thread only; the new thread never reads it.
    thread_ = thread;
    pthread_detach(thread);
    return true;
}

}  // namespace poker
