/*
 * Checks the integer draw over inclusive ranges, from a single value to the full width of int,
 * with fixed seeds so that the statistical limits give the same result on every run.
 */
#include "profile/Random.h"

#include "stage/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(Random, SingleValueRange) {
    srand48(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(poker::random<int>(5, 5), 5);
}

TEST(Random, CoinIsFair) {
    srand48(11);
    int ones = 0;
    const int draws = 20'000;
    for (int i = 0; i < draws; ++i) {
        const int v = poker::random<int>(0, 1);
        ASSERT_TRUE(v == 0 || v == 1) << v;
        ones += v;
    }
    // Half of the draws is 10,000 with a standard deviation of about 71, so the limits of 9,400
    // and 10,600 are wide.
    EXPECT_GT(ones, draws * 47 / 100);
    EXPECT_LT(ones, draws * 53 / 100);
}

TEST(Random, EveryValueOfARangeComesUpAndNoOther) {
    srand48(3);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7'000; ++i) {
        const int v = poker::random<int>(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        // Shifts -3 to 3 onto the indices 0 to 6; about 1,000 hits are expected for each.
        ++seen[v + 3];
    }
    for (int count : seen) EXPECT_GT(count, 800);
}

TEST(Random, WidestRangeDrawsBothHalves) {
    srand48(5);
    int negative = 0;
    for (int i = 0; i < 2'000; ++i) {
        // The width of this range does not fit an int, so computing it in int would overflow.
        if (poker::random<int>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) < 0) ++negative;
    }
    EXPECT_GT(negative, 800);
    EXPECT_LT(negative, 1'200);
}

TEST(Random, ReversedRangeLogsAndGivesLow) {
    std::vector<std::string> lines;
    auto previous = stage::setLogSink(
        [&](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(poker::random<int>(4, 2), 4);
    // Restored before the assertions, since the sink refers to the local lines.
    stage::setLogSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Classes/profile/Random function:", 0), 0u) << lines[0];
}

}  // namespace
