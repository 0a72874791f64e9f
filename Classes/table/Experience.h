#pragma once
// Experience, levels and the chip amounts tied to a level, on profile values alone:
// a seat in a showdown gains 15 points when it won something and 7 when it did not; a
// player reaches level L + 1 when its score reaches the next-level score, which then grows
// by 15 x (L + 1), so the thresholds are 15, 45, 90, 150, ...
//
// Level-tied amounts (the level-up bonus, a refill, an opponent's return stack) are
// level x 1000, computed in 64 bits: a level that large cannot be reached in play, but a
// stored profile could hold one, and the product must not overflow.

#include <cstdint>

#include "profile/PlayerInfo.h"

namespace poker {

struct Experience {
    static constexpr int kPointsForWin = 15;
    static constexpr int kPointsForLoss = 7;
    static constexpr int kLevelStep = 15;
    static constexpr std::uint64_t kChipsPerLevel = 1000;

    // Adds the points of one showdown; true when the profile reached a new level.
    static bool addPoints(PlayerInfo& info, bool won);
    // level x 1000 (a level below 1 counts as 1).
    static std::uint64_t chipsForLevel(int level);
    // The profile an opponent leaves with: one without chips comes back another time with
    // level x 1000 (level 0 counts as 1).
    static PlayerInfo leavingProfile(PlayerInfo info);
};

}  // namespace poker
