#pragma once
// Turns the target by an angle in degrees (positive clockwise) from its rotation when the
// action starts. A starting rotation of a whole turn or more is first reduced modulo
// 360 degrees (same look, kept precision), so getRotation() afterwards reads in that range.

#include "stage/actions/IntervalAction.h"

namespace stage {

class RotateBy : public IntervalAction {
public:
    // Null for a negative or non-finite duration.
    static RotateBy* create(float duration, float deltaDegrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float duration, float deltaDegrees) : IntervalAction(duration), delta_(deltaDegrees) {}

    float start_ = 0.0f;
    float delta_;
};

}  // namespace stage
