#pragma once
// Runs actions one after the other on the same target. A step that ends part-way through
// a frame hands the rest of that frame's time to the next step, so the sequence lasts
// exactly the sum of its steps and instant steps (callbacks) run in the frame where the
// step before them ends. Each step starts (reads the target's state) only when the one
// before it has finished.
//
// A step may stop or restart the sequence (a callback that stops the node's actions or
// removes the node); the sequence then does nothing more in that frame.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/actions/FiniteTimeAction.h"

namespace stage {

class Sequence : public FiniteTimeAction {
public:
    // Null when the list is empty or holds a null (a factory that failed).
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;

    std::size_t size() const { return actions_.size(); }

private:
    Sequence(std::vector<Ref<FiniteTimeAction>> actions, float duration)
        : FiniteTimeAction(duration), actions_(std::move(actions)) {}

    void stopCurrent();

    std::vector<Ref<FiniteTimeAction>> actions_;
    std::size_t current_ = 0;
    bool currentRunning_ = false;
};

}  // namespace stage
