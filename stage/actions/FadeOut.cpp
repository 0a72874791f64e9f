/*
 * Builds a FadeTo with its end fixed at 0: from opacity 200, t = 0.25 gives 150.
 */
#include "stage/actions/FadeOut.h"

#include "stage/base/Log.h"
#include "stage/base/Ref.h"

namespace stage {

FadeOut* FadeOut::create(float duration) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/FadeOut");
        return nullptr;
    }
    return adopt(new FadeOut(duration)).autorelease();
}

}  // namespace stage
