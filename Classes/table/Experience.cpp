/*
 * Works out points, level steps and refill chips on profile values, keeping the sums inside int. A
 * showdown's points are added first and the level test follows.
 */
#include "table/Experience.h"

#include <limits>

namespace poker {
namespace {

// a + b for scores, saturating instead of overflowing a stored extreme.
int addClamped(int a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

bool Experience::addPoints(PlayerInfo& info, bool won) {
    info.score = addClamped(info.score, won ? kPointsForWin : kPointsForLoss);
    // One call raises the level at most once, however far the score is past the threshold.
    if (info.score < info.scoreNextLevel) return false;
    info.level = addClamped(info.level, 1);
    // The level is already raised here: going from 1 to 2 at threshold 15 adds 30, giving 45.
    info.scoreNextLevel = addClamped(info.scoreNextLevel, static_cast<long long>(kLevelStep) * info.level);
    return true;
}

std::uint64_t Experience::chipsForLevel(int level) {
    return static_cast<std::uint64_t>(level < 1 ? 1 : level) * kChipsPerLevel;
}

PlayerInfo Experience::leavingProfile(PlayerInfo info) {
    if (info.cash == 0) {
        if (info.level == 0) info.level = 1;
        info.cash = chipsForLevel(info.level);
    }
    return info;
}

}  // namespace poker
