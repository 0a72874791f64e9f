/*
 * Restarts one inner action without end inside step(), feeding each run the time the last one
 * left. generation_ changes on each start and stop, so step() can tell that a run's side effects
 * ended or restarted this action and leave its loop.
 */
#include "stage/actions/RepeatForever.h"

#include "stage/base/Log.h"

namespace stage {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        STAGE_LOG_ERROR_AT("stage/actions/RepeatForever");
        return nullptr;
    }
    return adopt(new RepeatForever(action)).autorelease();
}

void RepeatForever::stopInner() {
    if (!innerRunning_) return;
    // Cleared first, so a nested stop() does not stop the inner action twice.
    innerRunning_ = false;
    action_->stop();
}

void RepeatForever::startWithTarget(Node* target) {
    stopInner();
    Action::startWithTarget(target);
    ++generation_;
    innerRunning_ = true;
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    stopInner();
    Action::stop();
    ++generation_;
}

void RepeatForever::step(float dt) {
    if (!innerRunning_) return;
    const auto run = generation_;
    const bool instant = action_->getDuration() <= FiniteTimeAction::kTimeEpsilon;
    double left = dt;
    // With runs of 0.25 s and dt = 0.6, two runs finish and the third starts with about 0.1 s.
    for (int runs = 0; runs < kMaxRunsPerStep; ++runs) {
        left = action_->advance(left);
        if (generation_ != run) return;  // the run stopped or restarted us
        if (!action_->isDone()) return;
        stopInner();
        innerRunning_ = true;
        // Restarted even with no time left, so the next frame finds a run to advance.
        action_->startWithTarget(getTarget());
        // Such a run uses up next to no time, so the loop would otherwise go round to its cap.
        if (instant) return;
    }
}

}  // namespace stage
