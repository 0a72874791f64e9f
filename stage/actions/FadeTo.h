#pragma once
// Changes the target's opacity from its value when the action starts to a given one
// (0 transparent .. 255 opaque), rounding to the nearest step.

#include <cstdint>

#include "stage/actions/IntervalAction.h"

namespace stage {

class FadeTo : public IntervalAction {
public:
    // Null for a negative or non-finite duration.
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}

private:
    std::uint8_t start_ = 255;
    std::uint8_t end_;
};

}  // namespace stage
