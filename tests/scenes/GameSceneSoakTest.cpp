// A short soak through the table with random human input (see TableSoak.h); the long one
// is in GameSceneSoakSlowTest.cpp.

#include <cstdlib>

#include "TableSoak.h"

TEST_F(TableSoak, RandomInputOverManyHandsKeepsTheChipsAndLeavesNothingBehind) {
    // Under the sanitizers the hands are few; they still pass through dialogs and a leave.
    const bool sanitized = std::getenv("NINESEATS_SANITIZED") != nullptr;
    const Figures f = soak(sanitized ? 25 : 150, 7);
    EXPECT_GT(f.humanInputs, 0);
    EXPECT_LE(f.longestHand, kHandFrameBound);
    RecordProperty("hands", f.hands);
}
