#pragma once
// Eases an action out by a power curve, t^(1 / rate) (easing::out).

#include "stage/actions/EaseAction.h"

namespace stage {

class EaseOut : public EaseAction {
public:
    // Null when `inner` is null or `rate` is not a positive finite number.
    static EaseOut* create(IntervalAction* inner, float rate);

    float getRate() const { return rate_; }

protected:
    float ease(float t) const override;

private:
    EaseOut(IntervalAction* inner, float rate) : EaseAction(inner), rate_(rate) {}

    float rate_;
};

}  // namespace stage
