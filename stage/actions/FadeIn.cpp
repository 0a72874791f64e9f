/*
 * Builds a FadeTo with its end fixed at 255: from opacity 55, t = 0.5 gives 155.
 */
#include "stage/actions/FadeIn.h"

#include "stage/base/Log.h"
#include "stage/base/Ref.h"

namespace stage {

FadeIn* FadeIn::create(float duration) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/FadeIn");
        return nullptr;
    }
    return adopt(new FadeIn(duration)).autorelease();
}

}  // namespace stage
