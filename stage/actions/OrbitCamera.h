#pragma once
// Moves the camera of an OrbitCameraEffect over time: radius, angle about the vertical
// axis (angleZ) and tilt (angleX), each from a start value by a change. Used for turning
// cards over: 0 -> 90 degrees brings a card edge-on, 180 shows its back.
//
// On start the action uses the OrbitCameraEffect already set on the target, or sets a new
// one (replacing any other effect). The effect stays on the node after the action ends,
// so the camera keeps its last angles — a card turned through 180 degrees stays turned —
// until someone sets another effect or removes it with setEffect(nullptr).

#include "stage/base/Ref.h"
#include "stage/actions/IntervalAction.h"
#include "stage/actions/OrbitCameraEffect.h"

namespace stage {

class OrbitCamera : public IntervalAction {
public:
    // Angles in degrees. Null for a negative or non-finite duration.
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    OrbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                float deltaAngleX)
        : IntervalAction(duration),
          radius_(radius),
          deltaRadius_(deltaRadius),
          angleZ_(angleZ),
          deltaAngleZ_(deltaAngleZ),
          angleX_(angleX),
          deltaAngleX_(deltaAngleX) {}

    float radius_;
    float deltaRadius_;
    float angleZ_;
    float deltaAngleZ_;
    float angleX_;
    float deltaAngleX_;
    Ref<OrbitCameraEffect> effect_;  // while running
};

}  // namespace stage
