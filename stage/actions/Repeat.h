#pragma once
// Runs an action a given number of times in a row on the same target, restarting it each
// time (so a relative move repeats from where the last run ended). Time left over when a
// run ends in the middle of a frame goes to the next run, so n runs of d seconds take
// exactly n x d. A zero-duration action runs all its times in one frame.

#include "stage/base/Ref.h"
#include "stage/actions/FiniteTimeAction.h"

namespace stage {

class Repeat : public FiniteTimeAction {
public:
    // Null when `action` is null. Zero times finishes at once without starting it.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

    unsigned getTimes() const { return times_; }
    // Runs finished since the start.
    unsigned getCompletedRuns() const { return completed_; }

private:
    Repeat(FiniteTimeAction* action, unsigned times)
        : FiniteTimeAction(action->getDuration() * static_cast<float>(times)), action_(action), times_(times) {}

    void stopInner();

    Ref<FiniteTimeAction> action_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

}  // namespace stage
