#pragma once
// One finger (or the mouse) on the screen, in design space. `id` stays the same from the
// touch's beginning to its end.

#include "stage/base/Geometry.h"

namespace stage {

struct Touch {
    int id = 0;
    Vec2 location;          // where it is now
    Vec2 previousLocation;  // where it was at the previous event
    Vec2 startLocation;     // where it began

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace stage
