#pragma once
// An action that changes its target over a duration as a function of its progress:
// update(t) with t running from 0 at the start to exactly 1 at the end (an easing wrapper
// may hand it values outside 0..1). A zero duration jumps to t = 1 on its first step.
//
// Subclasses read the target's starting state in startWithTarget and write the state for
// t in update; a step that reaches the end always calls update(1), so the last frame
// lands on the end state exactly.

#include "stage/actions/FiniteTimeAction.h"

namespace stage {

class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    double advance(double dt) override;

    // Applies progress `t` to the target.
    virtual void update(float t) = 0;

    double getElapsed() const { return elapsed_; }

protected:
    explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0.0;
};

}  // namespace stage
