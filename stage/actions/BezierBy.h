#pragma once
// Moves the target along a cubic Bézier curve that starts where the target is; the
// control points and the end are offsets from that start. Owns the position while it
// runs, like MoveTo.

#include "stage/actions/BezierConfig.h"
#include "stage/actions/IntervalAction.h"

namespace stage {

class BezierBy : public IntervalAction {
public:
    // Null for a negative or non-finite duration.
    static BezierBy* create(float duration, const BezierConfig& offsets);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierBy(float duration, const BezierConfig& config) : IntervalAction(duration), config_(config) {}

    BezierConfig config_;
    // Set by startWithTarget: the curve's points in the parent's space.
    Vec2 start_;
    Vec2 control1_;
    Vec2 control2_;
    Vec2 end_;
};

}  // namespace stage
