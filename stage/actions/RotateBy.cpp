#include "stage/actions/RotateBy.h"

#include <cmath>

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/RotateBy");
        return nullptr;
    }
    return adopt(new RotateBy(duration, deltaDegrees)).autorelease();
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Whole turns are dropped so that a rotation repeated for ever (a spinning ring) keeps
    // its float precision; the node looks the same.
    start_ = std::fmod(target->getRotation(), 360.0f);
}

void RotateBy::update(float t) { getTarget()->setRotation(start_ + delta_ * t); }

}  // namespace stage
