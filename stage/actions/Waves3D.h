#pragma once
// Runs waves across the target through a Waves3DEffect: over its duration the phase goes
// through `waves` full turns, so a whole number of waves repeats seamlessly under
// RepeatForever. On start the action sets its effect on the target (replacing any other);
// the effect stays after the action ends, frozen at its last shape, until someone removes
// it with setEffect(nullptr).

#include "stage/base/Ref.h"
#include "stage/actions/IntervalAction.h"
#include "stage/actions/Waves3DEffect.h"

namespace stage {

class Waves3D : public IntervalAction {
public:
    // Null for a negative or non-finite duration or a grid with fewer than one cell
    // either way.
    static Waves3D* create(float duration, GridSize grid, int waves, float amplitude);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    Waves3DEffect* getEffect() const { return effect_.get(); }

private:
    Waves3D(float duration, Waves3DEffect* effect, int waves, float amplitude)
        : IntervalAction(duration), effect_(effect), waves_(waves), amplitude_(amplitude) {}

    Ref<Waves3DEffect> effect_;  // one per action, reused by every run
    int waves_;
    float amplitude_;
};

}  // namespace stage
