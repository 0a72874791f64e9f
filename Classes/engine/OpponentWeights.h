#pragma once
// One computer seat's weights of one opponent's hole pairs, kept as one weight per
// strength band: the opponent model moves every pair of a band by the same step from the
// same start, so three numbers say what the 1,326 pair weights say, and an action costs
// three additions instead of a pass over every pair. pairWeights() spells them out in the
// layout of OpponentModel (low * 52 + high); the numbers are bit for bit those that
// OpponentModel::applyAction gives the full list.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/OpponentModel.h"
#include "engine/PokerTypes.h"

namespace poker {

class OpponentWeights {
public:
    // An opponent nobody has seen act yet: every weight 1.0.
    OpponentWeights() { bands_.fill(1.0f); }

    // One action of the opponent, by the model's rule (single precision, kept in [0, 1]).
    void apply(Action action);

    // The weight of every pair of `band` (0 .. OpponentModel::kBands - 1).
    float band(int band) const { return bands_[static_cast<std::size_t>(band)]; }
    const std::array<float, OpponentModel::kBands>& bands() const { return bands_; }

    // The weight of every pair position, as OpponentModel lays them out (positions that
    // are no pair stay 1.0).
    std::vector<float> pairWeights() const;

private:
    std::array<float, OpponentModel::kBands> bands_;
};

}  // namespace poker
