// A plain five-card classifier written straight from the rules, with no tables, to check the
// evaluator against; six or more cards are valued as their best five-card subset.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reference {

constexpr int rankOf(int card) { return card % 13; }
constexpr int suitOf(int card) { return card / 13; }

inline std::uint32_t makeValue(int type, const std::vector<int>& ranks) {
    std::uint32_t v = static_cast<std::uint32_t>(type) << 24;
    for (std::size_t i = 0; i < ranks.size(); ++i) v |= static_cast<std::uint32_t>(ranks[i]) << (16 - 4 * i);
    return v;
}

inline std::uint32_t fiveCardValue(const std::array<int, 5>& cards) {
    std::array<int, 5> ranks{};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ranks[i] = rankOf(cards[i]);
        flush = flush && suitOf(cards[i]) == suitOf(cards[0]);
    }
    std::sort(ranks.begin(), ranks.end(), std::greater<>());

    // Groups of equal rank, larger groups first, then higher ranks first.
    std::vector<std::pair<int, int>> groups;  // (size, rank)
    for (int r : ranks) {
        if (!groups.empty() && groups.back().second == r) {
            ++groups.back().first;
        } else {
            groups.push_back({1, r});
        }
    }
    std::sort(groups.begin(), groups.end(), std::greater<>());
    std::vector<int> order;
    for (const auto& g : groups) order.push_back(g.second);

    int straightTop = -1;
    if (groups.size() == 5) {
        if (ranks[0] - ranks[4] == 4) straightTop = ranks[0];
        if (ranks[0] == 12 && ranks[1] == 3) straightTop = 3;  // A 5 4 3 2
    }

    if (straightTop >= 0 && flush) return makeValue(8, {straightTop});
    if (groups[0].first == 4) return makeValue(7, order);
    if (groups[0].first == 3 && groups[1].first == 2) return makeValue(6, order);
    if (flush) return makeValue(5, order);
    if (straightTop >= 0) return makeValue(4, {straightTop});
    if (groups[0].first == 3) return makeValue(3, order);
    if (groups[0].first == 2 && groups[1].first == 2) return makeValue(2, order);
    if (groups[0].first == 2) return makeValue(1, order);
    return makeValue(0, order);
}

// The best value over all five-card subsets of at least five cards.
inline std::uint32_t bestValue(const std::vector<int>& cards) {
    const int n = static_cast<int>(cards.size());
    std::uint32_t best = 0;
    std::array<int, 5> pick{};
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        pick = {cards[a], cards[b], cards[c], cards[d], cards[e]};
                        best = std::max(best, fiveCardValue(pick));
                    }
    return best;
}

}  // namespace reference
