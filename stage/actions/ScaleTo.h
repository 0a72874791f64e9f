#pragma once
// Scales the target from its scale when the action starts to a given scale, uniformly or
// per axis. Writes the horizontal and vertical scales (setScaleX / setScaleY), so a node
// that gives its uniform setScale another meaning is still scaled.

#include "stage/actions/IntervalAction.h"

namespace stage {

class ScaleTo : public IntervalAction {
public:
    // Null for a negative or non-finite duration.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float duration, float scaleX, float scaleY)
        : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}

    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_;
    float endY_;
};

}  // namespace stage
