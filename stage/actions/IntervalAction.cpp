#include "stage/actions/IntervalAction.h"

#include <algorithm>

namespace stage {

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

double IntervalAction::advance(double dt) {
    if (isDone()) return dt;
    elapsed_ += std::max(dt, 0.0);
    const double duration = getDuration();
    if (elapsed_ + kTimeEpsilon >= duration) {
        // Marked first: update(1) may run code that looks at isDone() or stops us.
        markDone();
        const double left = std::max(elapsed_ - duration, 0.0);
        elapsed_ = duration;
        update(1.0f);
        return left;
    }
    update(static_cast<float>(elapsed_ / duration));
    return 0.0;
}

}  // namespace stage
