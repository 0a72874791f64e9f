#pragma once
// Eases an action out exponentially: most of the change early, a long soft landing (easing::exponentialOut).

#include "stage/actions/EaseAction.h"

namespace stage {

class EaseExponentialOut : public EaseAction {
public:
    // Null when `inner` is null.
    static EaseExponentialOut* create(IntervalAction* inner);

protected:
    float ease(float t) const override;

private:
    explicit EaseExponentialOut(IntervalAction* inner) : EaseAction(inner) {}
};

}  // namespace stage
