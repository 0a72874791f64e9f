#pragma once
// An action that takes no time: it does its work on its first step and hands the whole
// frame time on, so in a sequence the next step starts in the same frame.

#include "stage/actions/FiniteTimeAction.h"

namespace stage {

class InstantAction : public FiniteTimeAction {
public:
    double advance(double dt) override;

protected:
    InstantAction() : FiniteTimeAction(0.0f) {}

    // The work, done once per run.
    virtual void execute() = 0;
};

}  // namespace stage
