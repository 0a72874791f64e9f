#pragma once
// Moves the target in a straight line from where it is when the action starts to a
// position in its parent's space. The move owns the position while it runs: other changes
// to the position during the move are overwritten on the next frame.

#include "stage/base/Geometry.h"
#include "stage/actions/IntervalAction.h"

namespace stage {

class MoveTo : public IntervalAction {
public:
    // Null for a negative or non-finite duration.
    static MoveTo* create(float duration, Vec2 position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, Vec2 position) : IntervalAction(duration), end_(position) {}

    Vec2 start_;
    Vec2 end_;
};

}  // namespace stage
