/*
 * Counts how often each hole pair wins or ties against the others over sets of five-card boards.
 * For each board a BoardCounter values every pair that avoids the board's cards, and PairSweep
 * adds the comparisons to a PairCounts. countBoards does this for a given list on the calling
 * thread; countAllBoards spreads every possible board over threads, each with its own counts that
 * are merged at the end.
 */
#include "BoardEnumeration.h"

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

#include "handeval/handeval.h"

namespace preflop {

namespace {

constexpr int kCards = 52;

// Evaluates every hole pair beside one board and sweeps them into `counts`.
class BoardCounter {
public:
    void count(const BoardEnumeration::Board& board, bool pairwise, PairCounts& counts) {
        StdDeck_CardMask boardMask;
        for (int c : board) boardMask |= handeval::cardMask(c);
        // Built once per board and reused for all of its 47 * 46 / 2 = 1081 hole pairs.
        const handeval::PartialHand boardHand(boardMask);

        // Clearing keeps the capacity, so later boards need no new allocation. The two vectors
        // must stay in step: values_[i] belongs to pairs_[i].
        pairs_.clear();
        values_.clear();
        for (int high = 1; high < kCards; ++high) {
            if (handeval::containsCard(boardMask, high)) continue;
            // Keeping low below high lists each pair once and rules out a card paired with itself.
            for (int low = 0; low < high; ++low) {
                if (handeval::containsCard(boardMask, low)) continue;
                pairs_.push_back(HolePair{low, high});
                values_.push_back(boardHand.valueWith(low, high));
            }
        }
        if (pairwise) {
            PairSweep::countPairwise(pairs_, values_.data(), counts.wins.data(), counts.ties.data());
        } else {
            PairSweep::count(pairs_, values_.data(), counts.wins.data(), counts.ties.data());
        }
    }

private:
    std::vector<HolePair> pairs_;
    std::vector<std::uint32_t> values_;
};

}  // namespace

void PairCounts::add(const PairCounts& other) {
    for (int i = 0; i < kPairSlots; ++i) {
        wins[static_cast<size_t>(i)] += other.wins[static_cast<size_t>(i)];
        ties[static_cast<size_t>(i)] += other.ties[static_cast<size_t>(i)];
    }
}

PairCounts BoardEnumeration::countBoards(const std::vector<Board>& boards, bool pairwise) {
    PairCounts counts;
    BoardCounter counter;
    for (const Board& board : boards) counter.count(board, pairwise, counts);
    return counts;
}

PairCounts BoardEnumeration::countAllBoards(int threads, const std::function<void(int, int)>& progress) {
    // Work units: the two lowest cards of the board; the workers take them in turn.
    std::vector<std::pair<int, int>> prefixes;
    // The limits leave three higher cards for the rest of the board, which gives 49 * 48 / 2 =
    // 1176 units.
    for (int a = 0; a < kCards - 4; ++a) {
        for (int b = a + 1; b < kCards - 3; ++b) prefixes.emplace_back(a, b);
    }
    const int total = static_cast<int>(prefixes.size());
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex mergeMutex;
    std::mutex progressMutex;
    PairCounts result;

    const auto worker = [&] {
        PairCounts local;
        BoardCounter counter;
        // Each fetch takes a different unit. Units differ widely in size, 19600 boards for (0, 1)
        // but one for (47, 48), so free workers take the next instead of a fixed share.
        for (int unit = next++; unit < total; unit = next++) {
            const auto [a, b] = prefixes[static_cast<size_t>(unit)];
            // Rising card order visits each board once.
            for (int c = b + 1; c < kCards - 2; ++c) {
                for (int d = c + 1; d < kCards - 1; ++d) {
                    for (int e = d + 1; e < kCards; ++e) counter.count(Board{a, b, c, d, e}, false, local);
                }
            }
            // Counted before the lock is taken, so progress calls do not overlap but may arrive
            // out of order.
            const int finished = ++done;
            if (progress) {
                std::lock_guard<std::mutex> lock(progressMutex);
                progress(finished, total);
            }
        }
        // Merging once per worker keeps the counting loop free of locks, and sums do not depend on
        // the order.
        std::lock_guard<std::mutex> lock(mergeMutex);
        result.add(local);
    };

    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
    // The workers use this function's locals by reference, so they must end before it returns.
    for (std::thread& t : pool) t.join();
    return result;
}

}  // namespace preflop
