// The opponent model's rule: the step per action and pre-flop strength band, and the
// weights it leaves after a sequence of actions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OpponentModel.h"
#include "engine/OpponentWeights.h"
#include "engine/PreflopTable.h"

namespace poker {
namespace {

// Checks weightStep alone, on both sides of each band boundary: 0.8 counts as strong and 0.79 as
// middle, 0.5 as middle and 0.49 as weak.
TEST(OpponentModelTest, StepPerActionAndStrength) {
    struct StepCase {
        Action action;
        double strength;
        float step;
    };
    // A fold costs 1.0 in the strong band and 0.5 in the middle one, but adds 0.2 in the weak one.
    // A check gives 1.0 at any strength listed, and so do the two values cast from 6 and -1, which
    // stand for actions with no rule of their own.
    const std::vector<StepCase> cases = {
        {FOLD, 0.85, -1.0f},   {FOLD, 0.8, -1.0f},   {FOLD, 0.79, -0.5f},   {FOLD, 0.5, -0.5f},
        {FOLD, 0.49, 0.2f},    {CHECK, 0.9, 1.0f},   {CHECK, 0.6, 1.0f},    {CHECK, 0.1, 1.0f},
        {CALL, 0.8, -0.1f},    {CALL, 0.6, 0.1f},    {CALL, 0.3, -0.1f},    {BET, 0.8, 0.1f},
        {BET, 0.6, 0.05f},     {BET, 0.3, -0.1f},    {RAISE, 0.9, 0.1f},    {RAISE, 0.5, 0.05f},
        {RAISE, 0.2, -0.1f},   {ALL_IN, 0.8, 0.1f},  {ALL_IN, 0.7, 0.05f},  {ALL_IN, 0.0, -0.1f},
        {static_cast<Action>(6), 0.9, 1.0f},        {static_cast<Action>(-1), 0.3, 1.0f},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(OpponentModel::weightStep(c.action, c.strength), c.step)
            << "action " << static_cast<int>(c.action) << " strength " << c.strength;
    }
}

// The weights after a sequence, against the rule applied pair by pair here.
TEST(OpponentModelTest, WeightsFollowTheRulePairByPair) {
    // The last row drives the bands to opposite limits: after BET and FOLD the strong pairs stand
    // at 0, the middle ones at 0.5 and the weak ones at 1.0, then twelve more bets push the first
    // two up against 1.0 and the weak ones down against 0.
    const std::vector<std::vector<Action>> sequences = {
        {FOLD},
        {CALL, CALL, CALL},
        {RAISE, BET, ALL_IN, CALL},
        {CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL},  // down to 0 and held there
        {FOLD, CALL, CHECK},                                                 // a check restores 1.0
        {BET, FOLD, BET, BET, BET, BET, BET, BET, BET, BET, BET, BET, BET, BET},
    };
    for (const std::vector<Action>& sequence : sequences) {
        // Left empty on purpose: applyAction has to give it full size and a start of 1.0 before it
        // applies the first step.
        std::vector<float> weights;  // an opponent seen for the first time
        std::vector<float> expected(52 * 52, 1.0f);
        for (Action action : sequence) {
            OpponentModel::applyAction(weights, action);
            for (int i = 0; i < PreflopTable::kEntryCount; ++i) {
                const PreflopTable::Entry& e = PreflopTable::entry(i);
                // The slot is the lower card times 52 plus the higher one, so a pair has one slot
                // and the mirrored position is never touched.
                float& w = expected[static_cast<size_t>(e.low * 52 + e.high)];
                // The clamp follows each single step, not the whole sequence. A weak pair after
                // FOLD then CALL goes 1.0, 1.2 held to 1.0, then 0.9; clamping only at the end
                // would give 1.0.
                w = w + OpponentModel::weightStep(action, e.strength);
                if (w > 1.0f) w = 1.0f;
                if (w < 0.0f) w = 0.0f;
            }
        }
        // Fatal, because the loop below indexes both vectors by the same slot.
        ASSERT_EQ(weights.size(), expected.size());
        for (size_t slot = 0; slot < expected.size(); ++slot) {
            // Exact float equality, so the model must do the same float additions in the same
            // order as the loop above.
            ASSERT_EQ(weights[slot], expected[slot]) << "slot " << slot << " after " << sequence.size() << " actions";
            ASSERT_GE(weights[slot], 0.0f);
            ASSERT_LE(weights[slot], 1.0f);
        }
    }
}

// Weights kept by band are the pair weights the rule gives, bit for bit, after every action.
TEST(OpponentModelTest, WeightsByBandSpellOutThePairWeights) {
    const std::vector<std::vector<Action>> sequences = {
        {},
        {FOLD},
        {CALL, CALL, CALL},
        {RAISE, BET, ALL_IN, CALL},
        {CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL, CALL},
        {FOLD, CALL, CHECK},
        {FOLD, BET, BET, BET, CALL, CALL, CALL},  // leaves strong pairs a hair above 0
        {BET, FOLD, BET, BET, BET, BET, BET, BET, BET, BET, BET, BET, BET, BET},
    };
    // Both forms take the same actions in step and are compared after each one, so a difference
    // shows at the action that caused it. The empty sequence compares just the starting weights.
    for (const std::vector<Action>& sequence : sequences) {
        SCOPED_TRACE(sequence.size());
        OpponentWeights byBand;
        std::vector<float> pairs = OpponentModel::initialWeights();
        ASSERT_EQ(byBand.pairWeights(), pairs);
        for (Action action : sequence) {
            byBand.apply(action);
            OpponentModel::applyAction(pairs, action);
            ASSERT_EQ(byBand.pairWeights(), pairs) << "after action " << static_cast<int>(action);
        }
    }
}

TEST(OpponentModelTest, EveryPairHasABandAndNothingElseHasOne) {
    int pairs = 0;
    for (int slot = 0; slot < OpponentModel::kWeightCount; ++slot) {
        // Undoes low * 52 + high: slot 51 is cards 0 and 51, a pair, while slot 52 is cards 1 and
        // 0, which is not.
        const int low = slot / 52;
        const int high = slot % 52;
        const int band = OpponentModel::bandOfSlot(slot);
        if (low < high) {
            ++pairs;
            const double strength = PreflopTable::strengthOf(low, high);
            // Band 0 is the strongest, and each lower bound belongs to the band above it, as in
            // weightStep.
            const int expected = strength >= 0.8 ? 0 : (strength >= 0.5 ? 1 : 2);
            ASSERT_EQ(band, expected) << "slot " << slot;
        } else {
            ASSERT_EQ(band, -1) << "slot " << slot;
        }
    }
    // Counting low < high over 52 cards gives 52 * 51 / 2 = 1326, so the table must hold each pair
    // once.
    EXPECT_EQ(pairs, PreflopTable::kEntryCount);
    // The nearest slots outside the range on either side must answer -1 too.
    EXPECT_EQ(OpponentModel::bandOfSlot(-1), -1);
    EXPECT_EQ(OpponentModel::bandOfSlot(OpponentModel::kWeightCount), -1);
}

// One fold takes 1.0 to 0.0, 0.5 or 1.2 held to 1.0, depending on the band. The results are exact
// in binary, so plain equality is enough.
TEST(OpponentModelTest, FoldZeroesTheStrongestPairsAndKeepsTheWeakestAtOne) {
    std::vector<float> weights = OpponentModel::initialWeights();
    OpponentModel::applyAction(weights, FOLD);
    // Four cards of one rank make six pairs, so the two ranks in this band give the 12 expected
    // below.
    int strong = 0;
    int weak = 0;
    for (int i = 0; i < PreflopTable::kEntryCount; ++i) {
        const PreflopTable::Entry& e = PreflopTable::entry(i);
        const float w = weights[static_cast<size_t>(e.low * 52 + e.high)];
        if (e.strength >= 0.8) {
            EXPECT_EQ(w, 0.0f) << e.low << "," << e.high;
            ++strong;
        } else if (e.strength >= 0.5) {
            EXPECT_EQ(w, 0.5f) << e.low << "," << e.high;
        } else {
            EXPECT_EQ(w, 1.0f) << e.low << "," << e.high;
            ++weak;
        }
    }
    // Pocket aces and kings are the strong band (queens count 0.7993); most hands are weak.
    EXPECT_EQ(strong, 12);
    EXPECT_GT(weak, PreflopTable::kEntryCount / 2);
    // Positions that are no pair keep their 1.0.
    EXPECT_EQ(weights[51 * 52 + 50], 1.0f);
    // A card paired with itself; the slot checked before it has its cards in the wrong order, 51
    // before 50.
    EXPECT_EQ(weights[7 * 52 + 7], 1.0f);
}

}  // namespace
}  // namespace poker
