/*
 * Turns an offset into MoveTo's absolute end at each start and leaves the interpolation to
 * MoveTo::update.
 */
#include "stage/actions/MoveBy.h"

#include "stage/base/Log.h"
#include "stage/scene/Node.h"
#include "stage/base/Ref.h"

namespace stage {

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    if (!isValidDuration(duration)) {
        STAGE_LOG_ERROR_AT("stage/actions/MoveBy");
        return nullptr;
    }
    return adopt(new MoveBy(duration, offset)).autorelease();
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs the start_ just read by MoveTo: x = 10 with offset 5 ends at 15.
    end_ = start_ + offset_;
}

}  // namespace stage
