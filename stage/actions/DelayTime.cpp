#include "stage/actions/DelayTime.h"

#include "stage/Log.h"
#include "stage/Ref.h"

namespace stage {

DelayTime* DelayTime::create(float duration) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/DelayTime");
        return nullptr;
    }
    return adopt(new DelayTime(duration)).autorelease();
}

}  // namespace stage
