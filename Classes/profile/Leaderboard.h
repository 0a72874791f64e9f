#pragma once
// The local leaderboard: the human and the twenty named opponents, read from their stored
// profiles, ranked by chips or by level. For hosts without a leaderboard screen of their
// own (the desktop); the phone's game services keep theirs.
//
// Ties: by chips, equal chips go to the higher level, then to more experience points; by
// level, an equal level goes to more experience points, then to more chips. What is
// still equal goes to the lower profile number, so the human (number 0) stands above an
// opponent with exactly the same record, and the order never depends on the input order.
// Ranks are the positions 1 to n in that order.
//
// Node-free; main thread only (it reads profiles through PlayersBuilder).

#include <cstdint>
#include <string>
#include <vector>

#include "profile/PlayerInfo.h"

namespace poker {

enum class LeaderboardOrder { Chips, Level };

// One line of the board: a value record.
struct LeaderboardRow {
    int rank = 0;  // 1 for the first
    int id = 0;    // the profile number
    std::string name;
    std::uint64_t cash = 0;
    int level = 0;
    int score = 0;
    bool human = false;

    bool operator==(const LeaderboardRow&) const = default;
};

class Leaderboard {
public:
    Leaderboard() = delete;

    // The profile numbers on the board: the human and the twenty opponents.
    static constexpr int kFirstId = 0;
    static constexpr int kLastId = 20;

    // Every profile on the board as stored now (a profile never stored reads as new).
    static std::vector<PlayerInfo> loadProfiles();
    // The profiles in the order's ranking, numbered from 1.
    static std::vector<LeaderboardRow> rank(std::vector<PlayerInfo> profiles, LeaderboardOrder order);
};

}  // namespace poker
