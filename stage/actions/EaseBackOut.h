#pragma once
// Eases an action out with a small overshoot past its end before settling (easing::backOut).

#include "stage/actions/EaseAction.h"

namespace stage {

class EaseBackOut : public EaseAction {
public:
    // Null when `inner` is null.
    static EaseBackOut* create(IntervalAction* inner);

protected:
    float ease(float t) const override;

private:
    explicit EaseBackOut(IntervalAction* inner) : EaseAction(inner) {}
};

}  // namespace stage
