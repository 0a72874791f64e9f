/*
 * Checks the arithmetic of the bonus countdown without a clock: restore works out the seconds left
 * from a stored remainder, its time stamp and the time now, and caption turns seconds into text.
 */
#include "scenes/BonusCountdown.h"

#include <gtest/gtest.h>

namespace {

using poker::BonusCountdown;

TEST(BonusCountdown, RestoreAfterTimeAway) {
    constexpr long long kNow = 1'800'000'000;
    struct Case {
        const char* name;
        int stored;
        long long stamp;
        int expected;
    };
    // Time away is now minus the stamp, and it comes off the remainder with 0 as the floor: 2400 -
    // 1800 = 600. An impossible remainder is first replaced by 3600, so 99999 stored a minute ago
    // gives 3540.
    const Case cases[] = {
        {"first start: a full hour, stamped now", 3600, kNow, 3600},
        {"30 minutes away with 40 left", 2400, kNow - 1800, 600},
        {"away longer than the remainder", 600, kNow - 700, 0},
        {"more than an hour away", 3600, kNow - 3601, 0},
        {"exactly an hour away", 3600, kNow - 3600, 0},
        {"a stamp in the future counts as no time", 1200, kNow + 5000, 1200},
        {"a remainder out of range reads as an hour", 99999, kNow - 60, 3540},
        {"a negative remainder reads as an hour", -5, kNow, 3600},
    };
    for (const Case& c : cases) EXPECT_EQ(BonusCountdown::restore(c.stored, c.stamp, kNow), c.expected) << c.name;
}

TEST(BonusCountdown, Captions) {
    EXPECT_EQ(BonusCountdown::caption(3599), "in 59:59");
    EXPECT_EQ(BonusCountdown::caption(600), "in 10:00");
    EXPECT_EQ(BonusCountdown::caption(61), "in 01:01");
    EXPECT_EQ(BonusCountdown::caption(0), "in 00:00");
    // Minutes are not carried into hours, so a full hour reads 60:00. A negative count shows as
    // zero.
    EXPECT_EQ(BonusCountdown::caption(3600), "in 60:00");
    EXPECT_EQ(BonusCountdown::caption(-3), "in 00:00");
}

}  // namespace
