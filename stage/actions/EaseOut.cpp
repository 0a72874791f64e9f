/*
 * Supplies the power curve through ease(): with rate 2, t = 0.25 gives 0.25^(1/2) = 0.5.
 */
#include "stage/actions/EaseOut.h"

#include <cmath>

#include "stage/base/Log.h"
#include "stage/actions/Easing.h"

namespace stage {

EaseOut* EaseOut::create(IntervalAction* inner, float rate) {
    // The curve divides by the rate, and a negative exponent would turn t = 0 into infinity.
    if (!inner || !std::isfinite(rate) || rate <= 0.0f) {
        STAGE_LOG_ERROR_AT("stage/actions/EaseOut");
        return nullptr;
    }
    return adopt(new EaseOut(inner, rate)).autorelease();
}

float EaseOut::ease(float t) const { return easing::out(t, rate_); }

}  // namespace stage
