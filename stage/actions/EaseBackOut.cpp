/*
 * Supplies the back-out curve to EaseAction, which does the running.
 */
#include "stage/actions/EaseBackOut.h"

#include "stage/base/Log.h"
#include "stage/actions/Easing.h"

namespace stage {

EaseBackOut* EaseBackOut::create(IntervalAction* inner) {
    // Must come before construction, because the EaseAction constructor reads the inner action's
    // duration.
    if (!inner) {
        STAGE_LOG_ERROR_AT("stage/actions/EaseBackOut");
        return nullptr;
    }
    return adopt(new EaseBackOut(inner)).autorelease();
}

float EaseBackOut::ease(float t) const { return easing::backOut(t); }

}  // namespace stage
