// The bonus's count-up: the old amount before the flight, in step with it, the new amount
// at its end and after, never past it, also at the top of the 64-bit range.

#include "scenes/ChipCountUp.h"

#include <gtest/gtest.h>

#include "profile/ChipSum.h"

namespace {

struct CountCase {
    std::uint64_t from, to;
    float start, end, elapsed;
    std::uint64_t shown;
};

const CountCase kCases[] = {
    {5000, 8000, 0.5f, 1.5f, 0.0f, 5000},
    {5000, 8000, 0.5f, 1.5f, 0.5f, 5000},
    {5000, 8000, 0.5f, 1.5f, 1.0f, 6500},
    {5000, 8000, 0.5f, 1.5f, 1.25f, 7250},
    {5000, 8000, 0.5f, 1.5f, 1.5f, 8000},
    {5000, 8000, 0.5f, 1.5f, 9.0f, 8000},
    // A flight of no length shows the new amount at once.
    {5000, 8000, 1.0f, 1.0f, 1.0f, 8000},
    // Nothing gained: nothing moves.
    {7000, 7000, 0.0f, 1.0f, 0.5f, 7000},
    {poker::MAX_CHIPS - 1000, poker::MAX_CHIPS, 0.0f, 1.0f, 0.5f, poker::MAX_CHIPS - 500},
    {poker::MAX_CHIPS - 1000, poker::MAX_CHIPS, 0.0f, 1.0f, 1.0f, poker::MAX_CHIPS},
};

TEST(ChipCountUp, ShowsTheAmountInStepWithTheFlight) {
    for (const CountCase& c : kCases) {
        const poker::ChipCountUp count(c.from, c.to, c.start, c.end);
        EXPECT_EQ(count.at(c.elapsed), c.shown) << c.from << " -> " << c.to << " at " << c.elapsed;
        EXPECT_EQ(count.isDone(c.elapsed), c.elapsed >= c.end) << c.elapsed;
    }
}

TEST(ChipCountUp, NeverGoesDownFrameByFrame) {
    const poker::ChipCountUp count(1925, 4925, 0.01f, 1.43f);
    std::uint64_t last = 0;
    for (int frame = 0; frame <= 120; ++frame) {
        const std::uint64_t now = count.at(static_cast<float>(frame) / 60.0f);
        EXPECT_GE(now, last) << "frame " << frame;
        EXPECT_LE(now, 4925u);
        last = now;
    }
    EXPECT_EQ(last, 4925u);
}

}  // namespace
