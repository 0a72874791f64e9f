#pragma once
// The chance that two hole cards win against opponents whose cards are unknown: random
// deals of the opponents' cards and of the board still to come, each valued with the hand
// evaluator. A pot split k ways counts 1/k of a win, so the figure is the share of the pot
// the hand takes on average (its equity), not only its outright wins.
//
// Deterministic for a seed: the same query gives the same figure on every run and every
// machine (the random sequence is our own, not the standard library's distributions).
// Reads nothing shared but the evaluator's tables, so any thread may call it.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace poker {

struct WinChanceQuery {
    int hole[2] = {-1, -1};
    std::vector<int> board;  // 0, 3, 4 or 5 cards
    int opponents = 1;       // 0 wins the pot outright; at most 8
    int deals = 5000;
    std::uint64_t seed = 0;
};

// The defaults of the table's line: enough deals for about one percentage point of
// standard error at worst.
inline constexpr int kWinChanceDeals = 5000;

// The hand's share of the pot over `query.deals` random deals, in [0, 1]. None when the
// query is not a hand (a card outside 0..51 or repeated, a board of another size, a count
// of opponents or deals out of range) or when `cancel` was set before the deals ended.
std::optional<double> estimateWinChance(const WinChanceQuery& query, const std::atomic<bool>* cancel = nullptr);

// A seed made from the query's cards and opponents, so the same situation always shows the
// same figure.
std::uint64_t seedOf(const WinChanceQuery& query);

}  // namespace poker
