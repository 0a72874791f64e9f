/*
 * Reads the profiles through PlayersBuilder and turns a list of them into numbered rows, best
 * first.
 */
#include "profile/Leaderboard.h"

#include <algorithm>
#include <tuple>

#include "profile/PlayersBuilder.h"

namespace poker {

std::vector<PlayerInfo> Leaderboard::loadProfiles() {
    std::vector<PlayerInfo> profiles;
    PlayersBuilder* roster = PlayersBuilder::getInstance();
    for (int id = kFirstId; id <= kLastId; ++id) profiles.push_back(roster->load(id));
    return profiles;
}

std::vector<LeaderboardRow> Leaderboard::rank(std::vector<PlayerInfo> profiles, LeaderboardOrder order) {
    // Larger first for every measure; the profile number is negated so the smaller wins.
    auto before = [order](const PlayerInfo& a, const PlayerInfo& b) {
        // Tuples compare left to right: with level 5 and score 40 on both sides, cash decides. If
        // that is equal too, -0 > -3 puts profile 0 above profile 3. Distinct ids leave no ties,
        // so the unstable std::sort still gives one fixed order.
        if (order == LeaderboardOrder::Level) {
            return std::make_tuple(a.level, a.score, a.cash, -a.id) > std::make_tuple(b.level, b.score, b.cash, -b.id);
        }
        return std::make_tuple(a.cash, a.level, a.score, -a.id) > std::make_tuple(b.cash, b.level, b.score, -b.id);
    };
    std::sort(profiles.begin(), profiles.end(), before);
    std::vector<LeaderboardRow> rows;
    rows.reserve(profiles.size());
    for (const PlayerInfo& p : profiles) {
        // The size before the push is the row's index, so the first row gets 0 + 1.
        rows.push_back(LeaderboardRow{static_cast<int>(rows.size()) + 1, p.id, p.name, p.cash, p.level, p.score,
                                      !p.ai});
    }
    return rows;
}

}  // namespace poker
