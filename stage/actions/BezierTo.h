#pragma once
// Moves the target along a cubic Bézier curve from where it is, through two control
// points given in the parent's space, to an end position in the parent's space.

#include "stage/actions/BezierBy.h"

namespace stage {

class BezierTo : public BezierBy {
public:
    // Null for a negative or non-finite duration.
    static BezierTo* create(float duration, const BezierConfig& points);

    void startWithTarget(Node* target) override;

private:
    BezierTo(float duration, const BezierConfig& points) : BezierBy(duration, points) {}
};

}  // namespace stage
