#include "engine/OpponentModel.h"

#include <array>
#include <cstddef>

#include "engine/PreflopTable.h"

namespace poker {

namespace {

// Pre-flop strength bands: strong from 0.8, middling from 0.5.
constexpr double kStrong = 0.8;
constexpr double kMiddling = 0.5;
enum Band { STRONG = 0, MIDDLING = 1, WEAK = 2 };

// Steps per kind of action and band.
constexpr float kFoldSteps[3] = {-1.0f, -0.5f, 0.2f};
constexpr float kCheckSteps[3] = {1.0f, 1.0f, 1.0f};
constexpr float kCallSteps[3] = {-0.1f, 0.1f, -0.1f};
constexpr float kBetSteps[3] = {0.1f, 0.05f, -0.1f};

Band bandOf(double strength) {
    if (strength >= kStrong) return STRONG;
    if (strength >= kMiddling) return MIDDLING;
    return WEAK;
}

const float* stepsOf(Action action) {
    switch (action) {
    case FOLD:
        return kFoldSteps;
    case CALL:
        return kCallSteps;
    case BET:
    case RAISE:
    case ALL_IN:
        return kBetSteps;
    default:  // CHECK and any value outside the enumeration
        return kCheckSteps;
    }
}

// The band of every pair position, from the pre-flop table.
struct PairBands {
    std::array<unsigned char, OpponentModel::kWeightCount> band{};
    PairBands() {
        for (int i = 0; i < PreflopTable::kEntryCount; ++i) {
            const PreflopTable::Entry& e = PreflopTable::entry(i);
            band[static_cast<std::size_t>(e.low * 52 + e.high)] = static_cast<unsigned char>(bandOf(e.strength));
        }
    }
};

const PairBands& pairBands() {
    static const PairBands bands;
    return bands;
}

}  // namespace

std::vector<float> OpponentModel::initialWeights() {
    return std::vector<float>(kWeightCount, 1.0f);
}

float OpponentModel::weightStep(Action action, double strength) {
    return stepsOf(action)[bandOf(strength)];
}

void OpponentModel::applyAction(std::vector<float>& weights, Action action) {
    if (weights.size() != static_cast<std::size_t>(kWeightCount)) weights = initialWeights();
    const float* steps = stepsOf(action);
    const PairBands& bands = pairBands();
    for (int high = 51; high >= 1; --high) {
        for (int low = high - 1; low >= 0; --low) {
            const std::size_t slot = static_cast<std::size_t>(low * 52 + high);
            float w = weights[slot] + steps[bands.band[slot]];
            if (w > 1.0f) w = 1.0f;
            if (w < 0.0f) w = 0.0f;
            weights[slot] = w;
        }
    }
}

}  // namespace poker
