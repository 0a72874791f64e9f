/*
 * Keeps the done flag and the run counter for timed actions; stop() leaves done_ as it was, and a
 * start clears it.
 */
#include "stage/actions/FiniteTimeAction.h"

#include <cmath>

namespace stage {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
    ++generation_;
}

void FiniteTimeAction::stop() {
    Action::stop();
    ++generation_;
}

bool FiniteTimeAction::isValidDuration(float duration) { return std::isfinite(duration) && duration >= 0.0f; }

}  // namespace stage
