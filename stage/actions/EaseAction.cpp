/*
 * Forwards start, stop and progress to the inner action, so the inner must not also be run by
 * itself.
 */
#include "stage/actions/EaseAction.h"

namespace stage {

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) { inner_->update(ease(t)); }

}  // namespace stage
