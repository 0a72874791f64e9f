/*
 * Supplies the exponential curve through ease(): t = 0.5 gives 1 - 2^-5 = 0.96875, and t = 1 gives
 * exactly 1.
 */
#include "stage/actions/EaseExponentialOut.h"

#include "stage/base/Log.h"
#include "stage/actions/Easing.h"

namespace stage {

EaseExponentialOut* EaseExponentialOut::create(IntervalAction* inner) {
    if (!inner) {
        STAGE_LOG_ERROR_AT("stage/actions/EaseExponentialOut");
        return nullptr;
    }
    return adopt(new EaseExponentialOut(inner)).autorelease();
}

float EaseExponentialOut::ease(float t) const { return easing::exponentialOut(t); }

}  // namespace stage
