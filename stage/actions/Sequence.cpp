/*
 * Plays its steps in order by tracking one index and a flag that says whether that step is
 * started. Starting resets both, advance moves them along, and a started step is ended through
 * stopCurrent, which keeps starts and stops paired. The factory refuses an empty list because
 * startWithTarget takes the first step unchecked.
 */
#include "stage/actions/Sequence.h"

#include "stage/base/Log.h"

namespace stage {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        STAGE_LOG_ERROR_AT("stage/actions/Sequence");
        return nullptr;
    }
    std::vector<Ref<FiniteTimeAction>> held;
    held.reserve(actions.size());
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            STAGE_LOG_ERROR_AT("stage/actions/Sequence");
            return nullptr;
        }
        duration += action->getDuration();
        held.emplace_back(action);
    }
    return adopt(new Sequence(std::move(held), duration)).autorelease();
}

void Sequence::stopCurrent() {
    // The flag is cleared before the step's stop runs, so a nested call returns here instead of
    // stopping the step twice.
    if (!currentRunning_) return;
    currentRunning_ = false;
    actions_[current_]->stop();
}

void Sequence::startWithTarget(Node* target) {
    stopCurrent();
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentRunning_ = true;
    actions_[0]->startWithTarget(target);
}

void Sequence::stop() {
    stopCurrent();
    FiniteTimeAction::stop();
}

double Sequence::advance(double dt) {
    if (isDone() || !currentRunning_) return dt;
    const auto run = runGeneration();
    double left = dt;
    // With steps of 0.3 and 0.5 and a dt of 0.4, the first leaves 0.1, which the second receives
    // in the same call.
    for (;;) {
        FiniteTimeAction* step = actions_[current_].get();
        left = step->advance(left);
        if (runGeneration() != run) return 0.0;  // the step stopped or restarted us
        if (!step->isDone()) return 0.0;
        stopCurrent();
        if (++current_ == actions_.size()) {
            markDone();
            return left;
        }
        currentRunning_ = true;
        actions_[current_]->startWithTarget(getTarget());
    }
}

}  // namespace stage
