#pragma once
// How a computer seat reads an opponent's action: every hole pair the opponent could hold
// has a weight in [0, 1], moved by a fixed step that depends on the action and on the
// pair's pre-flop strength (folds lower the strong pairs, bets raise them, a check puts
// every weight back to 1). The weights live in the seat (Player::opponentModel, kept by
// band as OpponentWeights); this class only knows the rule.

#include <vector>

#include "engine/PokerTypes.h"

namespace poker {

class OpponentModel {
public:
    // One weight per position low * 52 + high (low < high); the other positions stay 1.0.
    static constexpr int kWeightCount = 52 * 52;

    // Weights of an opponent nobody has seen act yet: all 1.0.
    static std::vector<float> initialWeights();

    // Applies one action of the opponent to its weights (an empty list first becomes the
    // initial weights). Each step is added in single precision and the result kept in [0, 1].
    static void applyAction(std::vector<float>& weights, Action action);

    // The step of a pair with this pre-flop strength for this action.
    static float weightStep(Action action, double strength);

    // The steps depend on a pair's strength only through its band; every pair of a band
    // therefore carries the same weight (see OpponentWeights).
    static constexpr int kBands = 3;  // strong (from 0.8), middling (from 0.5), weak
    // The band of the pair at position low * 52 + high; -1 for a position that is no pair.
    static int bandOfSlot(int slot);
    // The step of every pair of each band for this action: kBands steps, by band.
    static const float* bandSteps(Action action);
};

}  // namespace poker
