#pragma once
// While one of these lives, every computer seat's turn is decided at once on the thread
// that asks for it (the game's tick or nextTurn), without a thread or a think time: a
// scripted hand then advances exactly one queued move per frame, with no waiting.
// Restores the launcher that was installed before it.
//
//   enginetest::TurnsOnCallingThread inline_;  // in a fixture or at the top of a test
//   game->nextTurn();                          // the first seat's answer is queued now
//   scheduler.update(dt);                      // one move applied, the next one queued

#include "engine/BaseThread.h"

namespace enginetest {

class TurnsOnCallingThread {
public:
    TurnsOnCallingThread() : previous_(poker::BaseThread::launcher()) {
        poker::BaseThread::setLauncher(&poker::BaseThread::noThread);
    }
    ~TurnsOnCallingThread() { poker::BaseThread::setLauncher(previous_); }
    TurnsOnCallingThread(const TurnsOnCallingThread&) = delete;
    TurnsOnCallingThread& operator=(const TurnsOnCallingThread&) = delete;

private:
    poker::BaseThread::Launcher previous_;
};

}  // namespace enginetest
