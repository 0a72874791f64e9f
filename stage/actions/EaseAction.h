#pragma once
// The base of the easing wrappers: runs an inner interval action over the inner's own
// duration, handing it eased progress instead of linear progress. Only interval actions
// can be eased (moves, scales, fades, Bézier moves, camera moves...), not sequences.

#include "stage/base/Ref.h"
#include "stage/actions/IntervalAction.h"

namespace stage {

class EaseAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    IntervalAction* getInnerAction() const { return inner_.get(); }

protected:
    explicit EaseAction(IntervalAction* inner) : IntervalAction(inner->getDuration()), inner_(inner) {}

    // Eased progress for linear progress t.
    virtual float ease(float t) const = 0;

private:
    Ref<IntervalAction> inner_;
};

}  // namespace stage
