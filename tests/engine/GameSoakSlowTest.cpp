// The long self-play soak: at least 100,000 hands, optimised builds only.
#include <gtest/gtest.h>

#include "SoakTable.h"

namespace {

TEST(GameSoakSlow, AHundredThousandRandomHandsKeepEveryChip) {
    constexpr long kHands = 100000;
    const enginetest::SoakReport report = enginetest::runSoak(kHands, 77);
    EXPECT_EQ(report.hands, kHands);
    EXPECT_GT(report.showdowns, kHands / 10);
    EXPECT_GT(report.foldWins, kHands / 10);
    EXPECT_GT(report.runOuts, 0);
    EXPECT_EQ(report.errorLines, 0);
}

}  // namespace
