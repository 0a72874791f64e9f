/*
 * Chains runs of one inner action inside advance(), restarting it until times_ runs are done and
 * passing on the unused time. innerRunning_ records whether the inner action is started, so that
 * stopInner() stops each run once.
 */
#include "stage/actions/Repeat.h"

#include "stage/base/Log.h"

namespace stage {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        STAGE_LOG_ERROR_AT("stage/actions/Repeat");
        return nullptr;
    }
    return adopt(new Repeat(action, times)).autorelease();
}

void Repeat::stopInner() {
    if (!innerRunning_) return;
    // Cleared before the call, so a stop() that comes back here during it finds nothing to stop.
    innerRunning_ = false;
    action_->stop();
}

void Repeat::startWithTarget(Node* target) {
    // A restart without a stop in between must end the old inner run first.
    stopInner();
    FiniteTimeAction::startWithTarget(target);
    completed_ = 0;
    if (times_ == 0) return;
    innerRunning_ = true;
    action_->startWithTarget(target);
}

void Repeat::stop() {
    stopInner();
    FiniteTimeAction::stop();
}

double Repeat::advance(double dt) {
    if (isDone()) return dt;
    if (times_ == 0) {
        markDone();
        return dt;
    }
    // Reached after stop(): the action is not done but has no run to advance, so the time is
    // handed back.
    if (!innerRunning_) return dt;
    const auto run = runGeneration();
    double left = dt;
    for (;;) {
        // With two runs of 0.3 s and dt = 0.5, the first leaves 0.2, which the second uses up; it
        // is not done, so 0 is returned.
        left = action_->advance(left);
        if (runGeneration() != run) return 0.0;  // the run stopped or restarted us
        if (!action_->isDone()) return 0.0;
        stopInner();
        if (++completed_ == times_) {
            markDone();
            return left;
        }
        innerRunning_ = true;
        action_->startWithTarget(getTarget());
    }
}

}  // namespace stage
