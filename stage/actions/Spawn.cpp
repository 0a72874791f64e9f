/*
 * Drives all its parts with the same dt, each carrying a flag that is true from its start until it
 * finishes or is stopped. Starting first stops parts left from an earlier run, and a part that
 * finishes is stopped at once, while the others go on. The group is marked done in the call where
 * no part is left running.
 */
#include "stage/actions/Spawn.h"

#include <algorithm>

#include "stage/base/Log.h"

namespace stage {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        STAGE_LOG_ERROR_AT("stage/actions/Spawn");
        return nullptr;
    }
    std::vector<Part> parts;
    parts.reserve(actions.size());
    float duration = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            STAGE_LOG_ERROR_AT("stage/actions/Spawn");
            return nullptr;
        }
        duration = std::max(duration, action->getDuration());
        parts.push_back(Part{action, false});
    }
    return adopt(new Spawn(std::move(parts), duration)).autorelease();
}

void Spawn::stopParts() {
    for (Part& part : parts_) {
        if (!part.running) continue;
        // Cleared before the call, so a stop that comes back into this group skips the part.
        part.running = false;
        part.action->stop();
    }
}

void Spawn::startWithTarget(Node* target) {
    stopParts();
    FiniteTimeAction::startWithTarget(target);
    for (Part& part : parts_) {
        part.running = true;
        part.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    stopParts();
    FiniteTimeAction::stop();
}

double Spawn::advance(double dt) {
    if (isDone()) return dt;
    // Taken before any part runs: if it differs afterwards, the flags describe another run and the
    // loop must leave them alone.
    const auto run = runGeneration();
    double left = dt;  // what the last part to finish leaves over
    bool anyRunning = false;
    for (Part& part : parts_) {
        if (!part.running) continue;
        const double partLeft = part.action->advance(dt);
        if (runGeneration() != run) return 0.0;  // a part stopped or restarted us
        if (part.action->isDone()) {
            part.running = false;
            part.action->stop();
            // The smallest remainder belongs to the longest part: with dt 0.5 and parts ending
            // after 0.2 and 0.4, the remainders are 0.3 and 0.1, and 0.1 is returned.
            left = std::min(left, partLeft);
        } else {
            anyRunning = true;
        }
    }
    if (anyRunning) return 0.0;
    markDone();
    return left;
}

}  // namespace stage
