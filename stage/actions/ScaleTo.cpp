/*
 * Interpolates the two scale axes separately, each from the node's value at the start to its own
 * end. The one-factor create() forwards to the other, so the duration is checked in one place.
 */
#include "stage/actions/ScaleTo.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/ScaleTo");
        return nullptr;
    }
    return adopt(new ScaleTo(duration, scaleX, scaleY)).autorelease();
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    Node* target = getTarget();
    // Writes the ends as given, because start + (end - start) may miss them by a rounding. An
    // overshooting t takes the formula below: 1 to 2 at t = 1.1 gives 2.1.
    if (t == 1.0f) {
        target->setScaleX(endX_);
        target->setScaleY(endY_);
        return;
    }
    target->setScaleX(startX_ + (endX_ - startX_) * t);
    target->setScaleY(startY_ + (endY_ - startY_) * t);
}

}  // namespace stage
