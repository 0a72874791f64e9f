/*
 * Moves one weight per strength band on each action, and copies the bands into the pair layout
 * only when the full list is asked for.
 */
#include "engine/OpponentWeights.h"

namespace poker {

void OpponentWeights::apply(Action action) {
    const float* steps = OpponentModel::bandSteps(action);
    for (int band = 0; band < OpponentModel::kBands; ++band) {
        // The same sum and clamps as OpponentModel::applyAction, pair by pair.
        float v = bands_[static_cast<std::size_t>(band)] + steps[band];
        // Clamping at every step makes the order of actions count: a rise past 1.0 is lost, so a
        // later drop starts from 1.0.
        v = v > 1.0f ? 1.0f : v;
        v = v < 0.0f ? 0.0f : v;
        bands_[static_cast<std::size_t>(band)] = v;
    }
}

std::vector<float> OpponentWeights::pairWeights() const {
    std::vector<float> weights = OpponentModel::initialWeights();
    for (int slot = 0; slot < OpponentModel::kWeightCount; ++slot) {
        const int band = OpponentModel::bandOfSlot(slot);
        if (band >= 0) weights[static_cast<std::size_t>(slot)] = bands_[static_cast<std::size_t>(band)];
    }
    return weights;
}

}  // namespace poker
