// Chip sums and products at the top of the 64-bit range stop there instead of wrapping.
#include "profile/ChipSum.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using poker::MAX_CHIPS;

struct Case {
    std::uint64_t a, b, expected;
};

TEST(ChipSum, AdditionsAtTheTopOfTheRangeStopAtTheMaximum) {
    const Case cases[] = {
        {0, 0, 0},
        {1000, 3000, 4000},
        {MAX_CHIPS - 1, 1, MAX_CHIPS},        // exactly fits
        {MAX_CHIPS, 0, MAX_CHIPS},
        {0, MAX_CHIPS, MAX_CHIPS},
        {MAX_CHIPS, 1, MAX_CHIPS},            // one past: would wrap to 0
        {MAX_CHIPS, 3000, MAX_CHIPS},         // the hourly bonus at level 3: would give 2,999
        {MAX_CHIPS - 999, 2000, MAX_CHIPS},   // a level-up bonus over the top
        {MAX_CHIPS, MAX_CHIPS, MAX_CHIPS},    // two full stacks in one pot
        {std::uint64_t{1} << 63, std::uint64_t{1} << 63, MAX_CHIPS},
        {(std::uint64_t{1} << 63) - 1, std::uint64_t{1} << 63, MAX_CHIPS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(poker::addChips(c.a, c.b), c.expected) << c.a << " + " << c.b;
        EXPECT_EQ(poker::addChips(c.b, c.a), c.expected) << c.b << " + " << c.a;
    }
}

TEST(ChipSum, ProductsBeyondTheRangeStopAtTheMaximum) {
    const Case cases[] = {
        {0, MAX_CHIPS, 0},
        {3, 1000, 3000},
        {MAX_CHIPS, 1, MAX_CHIPS},
        {std::uint64_t{1} << 32, std::uint64_t{1} << 32, MAX_CHIPS},
        {MAX_CHIPS / 1000 + 1, 1000, MAX_CHIPS},
        {MAX_CHIPS / 1000, 1000, MAX_CHIPS / 1000 * 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(poker::multiplyChips(c.a, c.b), c.expected) << c.a << " * " << c.b;
        EXPECT_EQ(poker::multiplyChips(c.b, c.a), c.expected) << c.b << " * " << c.a;
    }
}

}  // namespace
