#include "stage/actions/MoveTo.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/MoveTo");
        return nullptr;
    }
    return adopt(new MoveTo(duration, position)).autorelease();
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // The end is written as given: start + (end - start) * 1 may miss it by a rounding.
    getTarget()->setPosition(t == 1.0f ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace stage
