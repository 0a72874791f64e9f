#pragma once
// The wall clock of a computer seat's think time: whole-second readings and a sleep that
// a hurried hand can cut short. The system clock is the default; tests give a seat a fake
// one.

#include <atomic>

namespace poker {

class TurnClock {
public:
    virtual ~TurnClock() = default;
    // Wall-clock time in whole seconds.
    virtual long long nowSeconds() = 0;
    // Blocks the calling (seat) thread for `seconds`.
    virtual void sleepSeconds(long long seconds) = 0;
    // Blocks the calling (seat) thread for `seconds`, or until `cut` is set and wakeSleepers
    // is called, whichever comes first. A clock that cannot be woken sleeps unless `cut`
    // is already set.
    virtual void sleepSecondsUnlessCut(long long seconds, const std::atomic<bool>& cut) {
        if (!cut.load()) sleepSeconds(seconds);
    }
    // Wakes every sleeper whose `cut` flag has been set (set it before calling this).
    virtual void wakeSleepers() {}

    // A condition-variable sleep on the steady clock; lives for the whole process.
    static TurnClock& system();
};

}  // namespace poker
