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

// What an action says of the opponent's hand.
enum Kind { FOLDED = 0, CHECKED = 1, CALLED = 2, BET_OR_RAISED = 3 };
constexpr int kKinds = 4;

// Steps per kind of action and band.
constexpr float kSteps[kKinds][3] = {
    {-1.0f, -0.5f, 0.2f},   // FOLD
    {1.0f, 1.0f, 1.0f},     // CHECK, and any value outside the enumeration
    {-0.1f, 0.1f, -0.1f},   // CALL
    {0.1f, 0.05f, -0.1f},   // BET, RAISE, ALL_IN
};

Band bandOf(double strength) {
    if (strength >= kStrong) return STRONG;
    if (strength >= kMiddling) return MIDDLING;
    return WEAK;
}

Kind kindOf(Action action) {
    switch (action) {
    case FOLD:
        return FOLDED;
    case CALL:
        return CALLED;
    case BET:
    case RAISE:
    case ALL_IN:
        return BET_OR_RAISED;
    default:
        return CHECKED;
    }
}

// The step of every pair position for each kind of action, laid out like the weights, so
// that each row of pairs is one contiguous pass (vector code).
struct PositionSteps {
    std::array<std::array<float, OpponentModel::kWeightCount>, kKinds> steps{};
    std::array<signed char, OpponentModel::kWeightCount> bands{};
    PositionSteps() {
        bands.fill(-1);
        for (int i = 0; i < PreflopTable::kEntryCount; ++i) {
            const PreflopTable::Entry& e = PreflopTable::entry(i);
            const std::size_t slot = static_cast<std::size_t>(e.low * 52 + e.high);
            const Band band = bandOf(e.strength);
            bands[slot] = static_cast<signed char>(band);
            for (int kind = 0; kind < kKinds; ++kind) steps[static_cast<std::size_t>(kind)][slot] = kSteps[kind][band];
        }
    }
};

const PositionSteps& positionSteps() {
    static const PositionSteps steps;
    return steps;
}

}  // namespace

std::vector<float> OpponentModel::initialWeights() {
    return std::vector<float>(kWeightCount, 1.0f);
}

float OpponentModel::weightStep(Action action, double strength) {
    return kSteps[kindOf(action)][bandOf(strength)];
}

int OpponentModel::bandOfSlot(int slot) {
    if (slot < 0 || slot >= kWeightCount) return -1;
    return positionSteps().bands[static_cast<std::size_t>(slot)];
}

const float* OpponentModel::bandSteps(Action action) { return kSteps[kindOf(action)]; }

void OpponentModel::applyAction(std::vector<float>& weights, Action action) {
    if (weights.size() != static_cast<std::size_t>(kWeightCount)) weights = initialWeights();
    const float* steps = positionSteps().steps[static_cast<std::size_t>(kindOf(action))].data();
    float* w = weights.data();
    // Row `low` holds the pairs (low, low + 1) .. (low, 51) side by side.
    for (int low = 0; low < 51; ++low) {
        const int end = low * 52 + 52;
        for (int slot = low * 52 + low + 1; slot < end; ++slot) {
            float v = w[slot] + steps[slot];
            v = v > 1.0f ? 1.0f : v;
            v = v < 0.0f ? 0.0f : v;
            w[slot] = v;
        }
    }
}

}  // namespace poker
