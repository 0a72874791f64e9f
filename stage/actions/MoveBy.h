#pragma once
// Moves the target by an offset from where it is when the action starts. Like MoveTo, it
// owns the position while it runs.

#include "stage/base/Geometry.h"
#include "stage/actions/MoveTo.h"

namespace stage {

class MoveBy : public MoveTo {
public:
    // Null for a negative or non-finite duration.
    static MoveBy* create(float duration, Vec2 offset);

    void startWithTarget(Node* target) override;

private:
    MoveBy(float duration, Vec2 offset) : MoveTo(duration, Vec2()), offset_(offset) {}

    Vec2 offset_;
};

}  // namespace stage
