#pragma once
// Makes the target invisible, as a step of a sequence.

#include "stage/actions/InstantAction.h"

namespace stage {

class Hide : public InstantAction {
public:
    static Hide* create();

protected:
    void execute() override;

private:
    Hide() = default;
};

}  // namespace stage
