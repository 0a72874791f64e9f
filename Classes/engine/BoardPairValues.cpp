#include "engine/BoardPairValues.h"

#include <array>
#include <mutex>

namespace poker {

namespace {

constexpr int kCards = 52;
constexpr int kHoleCards = 2;
// The incremental evaluator holds up to seven cards.
constexpr int kMaxPartialCards = 7;
// Boards kept: the streets of a few tables at once.
constexpr size_t kCachedBoards = 8;

struct Cache {
    std::mutex mutex;
    std::array<std::shared_ptr<const BoardPairValues>, kCachedBoards> boards;
    size_t next = 0;  // the slot the next miss replaces
};

Cache& cache() {
    static Cache shared;
    return shared;
}

}  // namespace

BoardPairValues::BoardPairValues(StdDeck_CardMask board)
    : board_(board), values_(static_cast<size_t>(kCards * kCards), 0) {
    const int boardSize = handeval::numCards(board);
    const bool partial = boardSize + kHoleCards <= kMaxPartialCards;
    const handeval::PartialHand boardHand = partial ? handeval::PartialHand(board) : handeval::PartialHand();
    for (int high = 1; high < kCards; ++high) {
        if (handeval::containsCard(board, high)) continue;
        for (int low = 0; low < high; ++low) {
            if (handeval::containsCard(board, low)) continue;
            const StdDeck_CardMask pair = handeval::cardMask(low) | handeval::cardMask(high);
            values_[static_cast<size_t>(low * kCards + high)] =
                partial ? boardHand.valueWith(low, high) : handeval::evaluate(pair | board, boardSize + kHoleCards);
        }
    }
}

std::shared_ptr<const BoardPairValues> BoardPairValues::of(StdDeck_CardMask board) {
    Cache& shared = cache();
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        for (const auto& entry : shared.boards) {
            if (entry && entry->board() == board) return entry;
        }
    }
    // Valued outside the lock; two threads missing on the same board both value it, and
    // both results are the same.
    auto made = std::make_shared<const BoardPairValues>(board);
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.boards[shared.next] = made;
    shared.next = (shared.next + 1) % kCachedBoards;
    return made;
}

}  // namespace poker
