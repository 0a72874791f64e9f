#pragma once
// Eases an action out along a quarter sine wave (easing::sineOut).

#include "stage/actions/EaseAction.h"

namespace stage {

class EaseSineOut : public EaseAction {
public:
    // Null when `inner` is null.
    static EaseSineOut* create(IntervalAction* inner);

protected:
    float ease(float t) const override;

private:
    explicit EaseSineOut(IntervalAction* inner) : EaseAction(inner) {}
};

}  // namespace stage
