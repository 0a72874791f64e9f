/*
 * Checks the duration before handing out an autoreleased delay; the passing of time is left to
 * IntervalAction.
 */
#include "stage/actions/DelayTime.h"

#include "stage/base/Log.h"
#include "stage/base/Ref.h"

namespace stage {

DelayTime* DelayTime::create(float duration) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/DelayTime");
        return nullptr;
    }
    return adopt(new DelayTime(duration)).autorelease();
}

}  // namespace stage
