#pragma once
// Makes the target visible, as a step of a sequence.

#include "stage/actions/InstantAction.h"

namespace stage {

class Show : public InstantAction {
public:
    static Show* create();

protected:
    void execute() override;

private:
    Show() = default;
};

}  // namespace stage
