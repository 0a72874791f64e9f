#pragma once
// The wall clock of a computer seat's think time: whole-second readings and a sleep.
// The system clock is the default; tests give a seat a fake one.

namespace poker {

class TurnClock {
public:
    virtual ~TurnClock() = default;
    // Wall-clock time in whole seconds.
    virtual long long nowSeconds() = 0;
    // Blocks the calling (seat) thread for `seconds`.
    virtual void sleepSeconds(long long seconds) = 0;

    // time() and a real sleep; lives for the whole process.
    static TurnClock& system();
};

}  // namespace poker
