#pragma once
// An action with a known length that can sit inside a sequence, a repetition or a spawn.
//
// Time is carried, not rounded to frames: advance(dt) returns the part of dt the action
// did not need (zero while it is still running), and composites hand that left-over to
// the next step, so a chain of steps ends exactly when the sum of their durations says,
// whatever the frame length. An action counts as finished when its elapsed time is within
// kTimeEpsilon of its duration, so sums of float frame times that land a hair short of a
// step's end do not cost a whole extra frame.

#include <cstdint>

#include "stage/scene/Action.h"

namespace stage {

class FiniteTimeAction : public Action {
public:
    // Seconds; finishing this close to the end counts as the end.
    static constexpr double kTimeEpsilon = 1e-6;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) final { advance(dt); }
    bool isDone() const override { return done_; }

    // Advances by `dt` seconds and returns the time left over once the action finished
    // (0 while it runs; all of dt when it was already done).
    virtual double advance(double dt) = 0;

    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}

    void markDone() { done_ = true; }
    // Changes on every start and stop: a composite compares it around a call into one of
    // its steps to notice that the step's side effects stopped or restarted the composite.
    std::uint32_t runGeneration() const { return generation_; }

    // True for a duration a factory accepts: finite and not negative.
    static bool isValidDuration(float duration);

private:
    float duration_;
    bool done_ = false;
    std::uint32_t generation_ = 0;
};

}  // namespace stage
