/*
 * Interpolates opacity linearly between a value read from the node at each start and a fixed end.
 * startWithTarget must run before update, which needs both the target and start_.
 */
#include "stage/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/FadeTo");
        return nullptr;
    }
    return adopt(new FadeTo(duration, opacity)).autorelease();
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // A fade down has a negative difference: 200 to 100 at t = 0.25 gives 175.
    const float value = static_cast<float>(start_) + (static_cast<float>(end_) - start_) * t;
    // Clamped: an easing that overshoots must not wrap the byte.
    getTarget()->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace stage
