/*
 * Fixes the curve's four points when the action starts, then places the target on it at each
 * update, so startWithTarget must come before update.
 */
#include "stage/actions/BezierBy.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

BezierBy* BezierBy::create(float duration, const BezierConfig& offsets) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/BezierBy");
        return nullptr;
    }
    return adopt(new BezierBy(duration, offsets)).autorelease();
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    // update reads these points and not config_, which lets BezierTo reuse it with absolute ones.
    // From (10, 0), an end offset of (100, 0) gives (110, 0).
    control1_ = start_ + config_.controlPoint1;
    control2_ = start_ + config_.controlPoint2;
    end_ = start_ + config_.endPosition;
}

void BezierBy::update(float t) {
    getTarget()->setPosition(t == 1.0f ? end_ : cubicBezierPoint(start_, control1_, control2_, end_, t));
}

}  // namespace stage
