// The long soak through the table: 5,000 hands of random human input at normal timing with
// 0.1 s frames (see TableSoak.h for what every frame and every deal are checked for).

#include <chrono>
#include <cstdio>

#include "TableSoak.h"

TEST_F(TableSoak, FiveThousandHandsOfRandomInputKeepTheChipsAndLeaveNothingBehind) {
    const auto start = std::chrono::steady_clock::now();
    const Figures f = soak(5000, 20240611);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(f.hands, 5000);
    std::printf("soak: %d hands at %d tables in %.1f s; longest hand %d frames (bound %d); at most %zu children; "
                "%d refills, %d level-ups, %llu chips granted; %d dialogs opened, leave answered no %d / yes %d; "
                "%d inputs\n",
                f.hands, f.tables, seconds, f.longestHand, kHandFrameBound, f.mostChildren, f.refills, f.levelUps,
                static_cast<unsigned long long>(f.granted), f.dialogsOpened, f.leavesAnswered[0],
                f.leavesAnswered[1], f.humanInputs);
}
