// Random self-play, short enough for every build including the sanitizer runs; the long
// run is in GameSoakSlowTest.
#include <gtest/gtest.h>

#include "SoakTable.h"

namespace {

TEST(GameSoak, RandomHandsKeepEveryChip) {
    const long hands = enginetest::sanitizedRun() ? 1500 : 10000;
    const enginetest::SoakReport report = enginetest::runSoak(hands, 20240611);
    EXPECT_EQ(report.hands, hands);
    EXPECT_GT(report.showdowns, 0);
    EXPECT_GT(report.foldWins, 0);
    EXPECT_GT(report.runOuts, 0);
    EXPECT_EQ(report.errorLines, 0);
}

TEST(GameSoak, SeatsPlayingTheirOwnDecisionKeepEveryChip) {
    const long hands = enginetest::sanitizedRun() ? 150 : 1500;
    const enginetest::SoakReport report = enginetest::runSoak(hands, 31337, /*ownDecision=*/true);
    EXPECT_EQ(report.hands, hands);
    EXPECT_GT(report.showdowns, 0);
    EXPECT_GT(report.foldWins, 0);
    EXPECT_EQ(report.errorLines, 0);
}

}  // namespace
