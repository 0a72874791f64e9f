#pragma once
// Takes the target out of its parent, as the last step of a sequence ("fly to the pot,
// then go"). With clean-up (the default) the target's actions and schedules end too,
// this sequence included; without, they are kept for a later re-adding.

#include "stage/actions/InstantAction.h"

namespace stage {

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void execute() override;

private:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    bool cleanup_;
};

}  // namespace stage
