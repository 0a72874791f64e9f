// The local leaderboard's ranking: stored profiles in, rows out, by chips and by level,
// with the tie rules and the human's row marked.

#include "profile/Leaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "profile/GameStore.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "stage/headless/ScopedDataDir.h"

namespace {

using poker::Leaderboard;
using poker::LeaderboardOrder;
using poker::LeaderboardRow;
using poker::PlayerInfo;

// The record fields that the cases vary. store() lays them over a loaded profile, so the name and
// the other members keep the values the roster gave.
struct Stored {
    int id;
    std::uint64_t cash;
    int level;
    int score;
};

// One ranking scenario. Profiles not listed in `stored` count with new-profile values (1,000
// chips, level 1, no experience), so a row lists just what differs from a fresh installation.
struct RankCase {
    const char* name;
    std::vector<Stored> stored;
    // The first profile numbers in each order, and where the human stands.
    std::vector<int> chipsTop;
    // A rank counted from 1. The human and twenty opponents are ranked, so 21 means last place.
    int humanByChips;
    std::vector<int> levelTop;
    int humanByLevel;
};

// The value is 2^64 - 1. It and kMax - 1 round to the same double, so a ranking that compared
// chips as floating point would lose the order that the case near 2^64 expects.
constexpr std::uint64_t kMax = 18'446'744'073'709'551'615ull;

// Worked example, the human who lost chips: by level he ties with every fresh opponent on level 1
// and experience 0, so chips decide, and 500 against 1,000 puts him 21st in that order too.
const std::vector<RankCase>& rankCases() {
    static const std::vector<RankCase> cases = {
        {"a fresh installation: all equal, so by profile number", {}, {0, 1, 2, 3}, 1, {0, 1, 2, 3}, 1},
        {"a human who lost chips falls below every fresh opponent",
         {{0, 500, 1, 0}},
         {1, 2, 3},
         21,
         {1, 2, 3},
         21},
        {"chips first, then level; level first, then experience",
         {{7, 50'000, 2, 0}, {3, 50'000, 3, 0}, {0, 2'000, 5, 40}},
         {3, 7, 0, 1, 2, 4},
         3,
         {0, 3, 7, 1, 2, 4},
         1},
        {"equal chips and level: more experience first",
         {{12, 1000, 1, 9}, {4, 1000, 1, 9}, {0, 1000, 1, 3}},
         {4, 12, 0, 1, 2},
         3,
         {4, 12, 0, 1, 2},
         3},
        {"equal level and experience: more chips first",
         {{9, 900, 4, 70}, {15, 5'000, 4, 70}, {0, 100, 4, 71}},
         {15, 1, 2},
         21,
         {0, 15, 9, 1, 2},
         1},
        {"the second measure outranks the third",
         {{8, 5'000, 4, 10}, {10, 5'000, 3, 90}, {17, 100, 5, 80}, {19, 9'000, 5, 20}},
         {19, 8, 10, 0, 1},
         4,
         {17, 19, 8, 10, 0, 1},
         5},
        {"amounts near 2^64 keep their order",
         {{20, kMax, 1, 0}, {0, kMax - 1, 1, 0}, {6, kMax - 1, 1, 0}},
         {20, 0, 6, 1},
         2,
         {20, 0, 6, 1},
         2},
        {"an opponent with exactly the human's record stands below the human",
         {{0, 3'000, 2, 20}, {11, 3'000, 2, 20}},
         {0, 11, 1},
         1,
         {0, 11, 1},
         1},
    };
    return cases;
}

class LeaderboardTest : public ::testing::Test {
protected:
    // Loading first fills in the name, avatar and next-level score, so the saved profile is a
    // complete one with three members changed.
    void store(const Stored& s) {
        poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
        PlayerInfo p = roster->load(s.id);
        p.cash = s.cash;
        p.level = s.level;
        p.score = s.score;
        roster->save(p);
    }
    // Stops at the end of the rows when there are fewer than n; the shorter list then fails the
    // caller's comparison.
    static std::vector<int> ids(const std::vector<LeaderboardRow>& rows, std::size_t n) {
        std::vector<int> out;
        for (std::size_t i = 0; i < n && i < rows.size(); ++i) out.push_back(rows[i].id);
        return out;
    }
    // Returns 0 when no row is marked human, which matches no expected rank because ranks start at
    // 1. A second marked row fails inside the loop.
    static int humanRank(const std::vector<LeaderboardRow>& rows) {
        int rank = 0;
        for (const LeaderboardRow& row : rows) {
            if (row.human) {
                EXPECT_EQ(rank, 0) << "one human row";
                rank = row.rank;
            }
        }
        return rank;
    }
};

TEST_F(LeaderboardTest, StoredProfilesGiveRowsInEachOrder) {
    for (const RankCase& c : rankCases()) {
        SCOPED_TRACE(c.name);
        // A new data directory for each case; otherwise the profiles stored by one case would
        // still be ranked in the next.
        stage::ScopedDataDir fresh(poker::GameStore::kAppName);
        for (const Stored& s : c.stored) store(s);
        const std::vector<PlayerInfo> profiles = Leaderboard::loadProfiles();
        ASSERT_EQ(profiles.size(), 21u);
        // Ranking the reversed input must give identical rows, which holds only if the tie rules
        // end in a strict order, down to the profile number.
        std::vector<PlayerInfo> reversed(profiles.rbegin(), profiles.rend());

        const struct {
            LeaderboardOrder order;
            const std::vector<int>& top;
            int human;
        } orders[] = {{LeaderboardOrder::Chips, c.chipsTop, c.humanByChips},
                      {LeaderboardOrder::Level, c.levelTop, c.humanByLevel}};
        for (const auto& o : orders) {
            SCOPED_TRACE(o.order == LeaderboardOrder::Chips ? "by chips" : "by level");
            const std::vector<LeaderboardRow> rows = Leaderboard::rank(profiles, o.order);
            ASSERT_EQ(rows.size(), 21u);
            // Just the leading rows are compared by number; the size and rank checks cover the
            // rest.
            EXPECT_EQ(ids(rows, o.top.size()), o.top);
            EXPECT_EQ(humanRank(rows), o.human);
            for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
            EXPECT_EQ(Leaderboard::rank(reversed, o.order), rows) << "the input's order does not matter";
        }
    }
}

TEST_F(LeaderboardTest, RowsCarryTheStoredRecordAndNames) {
    stage::ScopedDataDir fresh(poker::GameStore::kAppName);
    // Set before store(), which loads profile 0 under this name and saves the name with it.
    Settings::setNickName("Ace");
    store({0, 12'345, 3, 17});
    store({13, 99'999, 6, 250});
    const std::vector<LeaderboardRow> rows = Leaderboard::rank(Leaderboard::loadProfiles(), LeaderboardOrder::Chips);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], (LeaderboardRow{1, 13, "Brian", 99'999, 6, 250, false}));
    EXPECT_EQ(rows[1], (LeaderboardRow{2, 0, "Ace", 12'345, 3, 17, true}));
    // Every opponent once, by its roster name.
    std::vector<std::string> names;
    for (const LeaderboardRow& row : rows) names.push_back(row.name);
    // Sorting brings equal names side by side, which is what adjacent_find needs to detect a
    // duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Mary"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "James"), names.end());
}

}  // namespace
