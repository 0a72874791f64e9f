/*
 * Shifts grid vertices by a sine wave: setWave stores the phase and amplitude that apply reads
 * through heightAt.
 */
#include "stage/actions/Waves3DEffect.h"

#include <cmath>

#include "stage/base/Log.h"
#include "stage/base/RedrawFlag.h"
#include "stage/base/Ref.h"

namespace stage {

Waves3DEffect* Waves3DEffect::create(GridSize grid) {
    if (grid.columns < 1 || grid.rows < 1) {
        STAGE_LOG_ERROR_AT("stage/actions/Waves3DEffect");
        return nullptr;
    }
    return adopt(new Waves3DEffect(grid)).autorelease();
}

void Waves3DEffect::setWave(float phase, float amplitude) {
    // Must compare before the stores below, or a change would go unnoticed.
    if (phase != phase_ || amplitude != amplitude_) RedrawFlag::raise();
    phase_ = phase;
    amplitude_ = amplitude;
}

float Waves3DEffect::heightAt(Vec2 point) const {
    // Phase 0, amplitude 10, point (100, 57): 10 * sin(1.57), about 10.
    return amplitude_ * std::sin(phase_ + (point.x + point.y) * kSpatialFrequency);
}

// The height uses y before the shift; the colour stays untouched.
void Waves3DEffect::apply(Vec2& position, Color4B&) const { position.y += heightAt(position); }

}  // namespace stage
