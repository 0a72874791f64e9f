#include "stage/actions/BezierTo.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

BezierTo* BezierTo::create(float duration, const BezierConfig& points) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/BezierTo");
        return nullptr;
    }
    return adopt(new BezierTo(duration, points)).autorelease();
}

void BezierTo::startWithTarget(Node* target) {
    // The base's offsets are not used; the given points are already absolute.
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    control1_ = config_.controlPoint1;
    control2_ = config_.controlPoint2;
    end_ = config_.endPosition;
}

}  // namespace stage
