#pragma once
// Told when a seat's turn timer runs out (the table implements it). One operation, called
// on the main thread from the seat widget's own timer tick.

namespace poker {

class TimerListener {
public:
    virtual ~TimerListener() = default;
    virtual void onTimerDone() = 0;
};

}  // namespace poker
