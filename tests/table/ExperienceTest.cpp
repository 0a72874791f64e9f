/*
 * Checks how a hand's result moves a profile's score, level and next threshold, and how many chips
 * go with a level. addPoints changes the profile in place and returns whether a level was gained,
 * while leavingProfile hands back a profile to compare.
 */
#include "table/Experience.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using poker::Experience;
using poker::PlayerInfo;

// Cash is not set here, so a test that reads it assigns it first.
PlayerInfo profile(int level, int score, int next) {
    PlayerInfo p;
    p.level = level;
    p.score = score;
    p.scoreNextLevel = next;
    return p;
}

// The rows give 7 points for a loss and 15 for a win. Reaching the threshold is enough: 83 + 7 =
// 90 levels up, 82 + 7 = 89 does not. The next threshold builds on the old one, not on the score,
// so 21 points still lead to 45.
TEST(Experience, PointsAndLevelUps) {
    struct Case {
        const char* name;
        PlayerInfo before;
        bool won;
        bool levelUp;
        int level, score, next;
    };
    const Case cases[] = {
        {"a loss on a new profile", profile(1, 0, 15), false, false, 1, 7, 15},
        {"a win reaching 15 exactly", profile(1, 0, 15), true, true, 2, 15, 45},
        {"two losses and a win pass 15", profile(1, 14, 15), false, true, 2, 21, 45},
        {"level 2 to 3 at 45", profile(2, 30, 45), true, true, 3, 45, 90},
        {"level 3 to 4 at 90", profile(3, 83, 90), false, true, 4, 90, 150},
        {"just short", profile(3, 82, 90), false, false, 3, 89, 90},
        {"a stored extreme saturates", profile(5, std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()), true, true, 6, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        PlayerInfo p = c.before;
        EXPECT_EQ(Experience::addPoints(p, c.won), c.levelUp) << c.name;
        EXPECT_EQ(p.level, c.level) << c.name;
        EXPECT_EQ(p.score, c.score) << c.name;
        EXPECT_EQ(p.scoreNextLevel, c.next) << c.name;
    }
}

TEST(Experience, LevelTiedChips) {
    EXPECT_EQ(Experience::chipsForLevel(1), 1000u);
    EXPECT_EQ(Experience::chipsForLevel(7), 7000u);
    // Level 0 counts as level 1.
    EXPECT_EQ(Experience::chipsForLevel(0), 1000u);
    EXPECT_EQ(Experience::chipsForLevel(std::numeric_limits<int>::max()),
              static_cast<std::uint64_t>(std::numeric_limits<int>::max()) * 1000u)
        << "no 32-bit overflow";

    PlayerInfo broke = profile(0, 0, 15);
    broke.cash = 0;
    const PlayerInfo back = Experience::leavingProfile(broke);
    EXPECT_EQ(back.level, 1);
    EXPECT_EQ(back.cash, 1000u);
    PlayerInfo rich = profile(4, 0, 15);
    rich.cash = 123;
    EXPECT_EQ(Experience::leavingProfile(rich).cash, 123u) << "chips left are kept";
}

}  // namespace
