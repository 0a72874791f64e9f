/*
 * Supplies the sine curve through ease(): t = 0.5 gives the sine of 45 degrees, about 0.707.
 */
#include "stage/actions/EaseSineOut.h"

#include "stage/base/Log.h"
#include "stage/actions/Easing.h"

namespace stage {

EaseSineOut* EaseSineOut::create(IntervalAction* inner) {
    if (!inner) {
        STAGE_LOG_ERROR_AT("stage/actions/EaseSineOut");
        return nullptr;
    }
    return adopt(new EaseSineOut(inner)).autorelease();
}

float EaseSineOut::ease(float t) const { return easing::sineOut(t); }

}  // namespace stage
