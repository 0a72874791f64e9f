#pragma once
// The shape of a cubic Bézier move: two control points and the end point. For BezierBy
// they are offsets from the start; for BezierTo, positions in the parent's space.

#include "stage/base/Geometry.h"

namespace stage {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The point at parameter t (0..1) of the cubic curve p0, p1, p2, p3.
inline Vec2 cubicBezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

}  // namespace stage
