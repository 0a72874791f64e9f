/*
 * Drives an OrbitCameraEffect from interval progress: a start finds or installs the effect and
 * places the camera, and update moves it linearly. effect_ holds its reference from start to stop.
 */
#include "stage/actions/OrbitCamera.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

namespace stage {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/OrbitCamera");
        return nullptr;
    }
    return adopt(new OrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX))
        .autorelease();
}

void OrbitCamera::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The cast gives null both for no effect and for one of another type.
    effect_ = dynamic_cast<OrbitCameraEffect*>(target->getEffect());
    if (!effect_) {
        effect_ = OrbitCameraEffect::create();
        target->setEffect(effect_.get());
    }
    effect_->setContentSize(target->getContentSize());
    // A reused effect still holds the last angles of an earlier turn, so the camera is put at the
    // start values now.
    effect_->setCamera(radius_, angleZ_, angleX_);
}

void OrbitCamera::stop() {
    // An update after this returns early.
    effect_ = nullptr;
    IntervalAction::stop();
}

void OrbitCamera::update(float t) {
    if (!effect_) return;
    // The content size is read again: a sprite may change its frame during the turn.
    effect_->setContentSize(getTarget()->getContentSize());
    // Computed from the start values, not accumulated: angleZ 0 with a change of 180 is 90 at t =
    // 0.5.
    effect_->setCamera(radius_ + deltaRadius_ * t, angleZ_ + deltaAngleZ_ * t, angleX_ + deltaAngleX_ * t);
}

}  // namespace stage
