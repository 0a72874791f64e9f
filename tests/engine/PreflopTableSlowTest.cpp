// Rows of the pre-flop table recounted exactly here, the plain way: every board of the other
// fifty cards, and on it every opponent pair of the remaining forty-five, each hand valued by
// the general evaluator. The table must hold the very same quotients.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/PreflopTable.h"
#include "handeval/handeval.h"

namespace poker {
namespace {

struct ExactCount {
    std::uint64_t wins = 0;
    std::uint64_t ties = 0;
    std::uint64_t contests = 0;
};

// Counts wins, ties and contests for cards a and b over all boards and opponent pairs. Threads
// share only the counter that hands out first board cards and the total guarded by the mutex.
ExactCount countRow(int a, int b) {
    std::vector<int> rest;
    for (int c = 0; c < 52; ++c) {
        if (c != a && c != b) rest.push_back(c);
    }
    const int n = static_cast<int>(rest.size());
    const StdDeck_CardMask mine = handeval::cardMask(a) | handeval::cardMask(b);
    std::atomic<int> nextFirst{0};
    std::mutex merge;
    // Losses are not counted; the test derives them as contests minus wins minus ties.
    ExactCount total;

    const auto worker = [&] {
        ExactCount local;
        std::vector<int> left;
        // Each fetch of nextFirst claims one first board card, so no board is counted twice. Work
        // is handed out this way because the shares are very uneven: i0 = 0 leaves 211876 boards,
        // i0 = 45 just one. The bound n - 4 leaves room for four higher indices.
        for (int i0 = nextFirst++; i0 < n - 4; i0 = nextFirst++) {
            for (int i1 = i0 + 1; i1 < n - 3; ++i1) {
                for (int i2 = i1 + 1; i2 < n - 2; ++i2) {
                    for (int i3 = i2 + 1; i3 < n - 1; ++i3) {
                        for (int i4 = i3 + 1; i4 < n; ++i4) {
                            const int board[5] = {rest[i0], rest[i1], rest[i2], rest[i3], rest[i4]};
                            StdDeck_CardMask boardMask;
                            for (int c : board) boardMask |= handeval::cardMask(c);
                            const std::uint32_t me = handeval::evaluate(mine | boardMask, 7);
                            left.clear();
                            for (int c : rest) {
                                if (!handeval::containsCard(boardMask, c)) left.push_back(c);
                            }
                            // With q2 always above q1, each of the 45 * 44 / 2 = 990 opponent
                            // pairs is met once per board.
                            for (size_t q1 = 0; q1 < left.size(); ++q1) {
                                for (size_t q2 = q1 + 1; q2 < left.size(); ++q2) {
                                    const StdDeck_CardMask theirs =
                                        handeval::cardMask(left[q1]) | handeval::cardMask(left[q2]) | boardMask;
                                    const std::uint32_t them = handeval::evaluate(theirs, 7);
                                    local.wins += me > them;
                                    local.ties += me == them;
                                    ++local.contests;
                                }
                            }
                        }
                    }
                }
            }
        }
        // Taken once per worker, after its last board, so the inner loops run without locking.
        std::lock_guard<std::mutex> lock(merge);
        total.wins += local.wins;
        total.ties += local.ties;
        total.contests += local.contests;
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still starts one
    // thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
    // The workers hold references to this function's locals, so all must be joined before total is
    // read and returned.
    for (std::thread& t : pool) t.join();
    return total;
}

TEST(PreflopTableSlowTest, CountedRowsAreTheExactQuotients) {
    // Ace of clubs and ace of spades; trey of diamonds and deuce of hearts.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{38, 51}, {0, 14}}) {
        const ExactCount count = countRow(a, b);
        // Fifty cards give 2118760 five-card boards, each with 990 opponent pairs: 2097572400
        // contests. A wrong loop bound shows up here before any quotient is compared.
        ASSERT_EQ(count.contests, 2118760ULL * 990ULL);
        const double contests = static_cast<double>(count.contests);
        const PreflopTable::Entry& e = PreflopTable::entry(PreflopTable::indexOf(a, b));
        // Exact equality is meant. The counts are far below 2^53, so they convert to double
        // without loss and the same division gives the same bits.
        EXPECT_EQ(e.win, static_cast<double>(count.wins) / contests) << a << "," << b;
        EXPECT_EQ(e.tie, static_cast<double>(count.ties) / contests) << a << "," << b;
        EXPECT_EQ(e.lose, static_cast<double>(count.contests - count.wins - count.ties) / contests) << a << "," << b;
        // Twice the wins plus the ties stays an integer until the single division; computing win +
        // tie / 2 from rounded quotients could differ in the last bit.
        EXPECT_EQ(e.strength, static_cast<double>(2 * count.wins + count.ties) / (2.0 * contests)) << a << "," << b;
    }
}

}  // namespace
}  // namespace poker
