#pragma once
// Leaderboard submissions and the screen of all boards, on the current game services.
// Stateless. Before the services exist every call does nothing.
//
// appendScore adds to the player's all-time public score: a failed summary fetch submits
// nothing, and the sum stops at the ends of the unsigned 64-bit range instead of
// wrapping (a negative amount stops at zero).

#include <cstdint>
#include <string>

namespace zq {

class Leaderboards {
public:
    void sendScore(std::string board, long long score);
    void appendScore(std::string board, long long amount);
    void showUI();

    // current + amount within [0, 2^64 - 1].
    static std::uint64_t saturatedSum(std::uint64_t current, long long amount);
};

}  // namespace zq
