/*
 * Turns interval progress into a wave phase and writes it to the one effect created with the
 * action, which startWithTarget puts on the node.
 */
#include "stage/actions/Waves3D.h"

#include <numbers>

#include "stage/base/Log.h"
#include "stage/scene/Node.h"

namespace stage {

Waves3D* Waves3D::create(float duration, GridSize grid, int waves, float amplitude) {
    // The duration is tested first, so a bad one creates no effect and both failures share one
    // exit.
    Waves3DEffect* effect = isValidDuration(duration) ? Waves3DEffect::create(grid) : nullptr;
    if (!effect) {
        STAGE_LOG_ERROR_AT("stage/actions/Waves3D");
        return nullptr;
    }
    return adopt(new Waves3D(duration, effect, waves, amplitude)).autorelease();
}

void Waves3D::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target->getEffect() != effect_.get()) target->setEffect(effect_.get());
}

void Waves3D::update(float t) {
    // With 2 waves, t = 0.5 gives a phase of 2 pi, one full turn.
    effect_->setWave(2.0f * std::numbers::pi_v<float> * static_cast<float>(waves_) * t, amplitude_);
}

}  // namespace stage
