#pragma once
// Waits: a step of a sequence that changes nothing for its duration.

#include "stage/actions/IntervalAction.h"

namespace stage {

class DelayTime : public IntervalAction {
public:
    // Null for a negative or non-finite duration.
    static DelayTime* create(float duration);

    void update(float) override {}

private:
    explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace stage
