#pragma once
// Runs an action again and again on the same target until it is stopped, carrying the
// time left over at the end of each run into the next, so a one-second step repeated for
// ever ticks exactly once per second of frame time. Never done; it cannot sit inside a
// sequence.
//
// Bounds per frame, so that a huge frame time cannot hang the loop: an action of zero
// length (or shorter than FiniteTimeAction::kTimeEpsilon) runs once per frame, and no more
// than kMaxRunsPerStep runs finish in one frame — the rest of that frame's time is dropped.

#include <cstdint>

#include "stage/scene/Action.h"
#include "stage/base/Ref.h"
#include "stage/actions/FiniteTimeAction.h"

namespace stage {

class RepeatForever : public Action {
public:
    static constexpr int kMaxRunsPerStep = 10000;

    // Null when `action` is null.
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    FiniteTimeAction* getInnerAction() const { return action_.get(); }

private:
    explicit RepeatForever(FiniteTimeAction* action) : action_(action) {}

    void stopInner();

    Ref<FiniteTimeAction> action_;
    bool innerRunning_ = false;
    std::uint32_t generation_ = 0;  // see FiniteTimeAction::runGeneration
};

}  // namespace stage
