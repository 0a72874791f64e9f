#include "engine/BoardPairValues.h"

#include <array>
#include <mutex>

#include "engine/OpponentModel.h"

namespace poker {

namespace {

constexpr int kCards = 52;
constexpr int kHoleCards = 2;
// The incremental evaluator holds up to seven cards.
constexpr int kMaxPartialCards = 7;
constexpr int kFlushCards = 5;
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

const std::array<BoardPairValues::Pair, BoardPairValues::kPairCount>& BoardPairValues::pairs() {
    static const std::array<Pair, kPairCount> table = [] {
        std::array<Pair, kPairCount> made{};
        size_t i = 0;
        for (int high = kCards - 1; high >= 1; --high) {
            for (int low = high - 1; low >= 0; --low) {
                const int slot = low * kCards + high;
                made[i++] = Pair{(handeval::cardMask(low) | handeval::cardMask(high)).bits,
                                 static_cast<std::uint16_t>(slot), static_cast<std::uint8_t>(low),
                                 static_cast<std::uint8_t>(high),
                                 static_cast<std::int8_t>(OpponentModel::bandOfSlot(slot))};
            }
        }
        return made;
    }();
    return table;
}

const BoardPairValues::BandOrder& BoardPairValues::bandOrder() {
    static_assert(kBandGroups == OpponentModel::kBands + 1, "one group per band and one for no band");
    static const BandOrder table = [] {
        BandOrder made{};
        const std::array<Pair, kPairCount>& all = pairs();
        size_t next = 0;
        for (int group = 0; group < kBandGroups; ++group) {
            made.begin[static_cast<size_t>(group)] = static_cast<int>(next);
            for (size_t i = 0; i < all.size(); ++i) {
                const int band = all[i].band < 0 ? OpponentModel::kBands : all[i].band;
                if (band != group) continue;
                made.index[next] = static_cast<std::uint16_t>(i);
                made.groupOfSlot[all[i].slot] = static_cast<std::int8_t>(group);
                ++next;
            }
        }
        made.begin[kBandGroups] = static_cast<int>(next);
        return made;
    }();
    return table;
}

BoardPairValues::BoardPairValues(StdDeck_CardMask board) : board_(board), values_{}, byBand_{} {
    const int boardSize = handeval::numCards(board);
    const std::array<Pair, kPairCount>& all = pairs();
    const BandOrder& order = bandOrder();
    if (boardSize + kHoleCards > kMaxPartialCards) {
        for (size_t j = 0; j < byBand_.size(); ++j) {
            const Pair& p = all[order.index[j]];
            if (p.bits & board.bits) continue;
            const std::uint32_t value = handeval::evaluate(StdDeck_CardMask{p.bits} | board, boardSize + kHoleCards);
            byBand_[j] = value;
            values_[p.slot] = value;
        }
        return;
    }
    const handeval::PartialHand boardHand(board);
    // Cards of each suit the board still needs for a flush: a pair that brings them makes a
    // flush, and its value needs its suits. Any other pair's value depends on its ranks
    // only, so it is looked up once per pair of ranks and shared by their suits.
    std::array<int, handeval::NUM_SUITS> flushNeeds{};
    for (int suit = 0; suit < handeval::NUM_SUITS; ++suit) flushNeeds[static_cast<size_t>(suit)] = kFlushCards - boardHand.suitCount(suit);
    constexpr std::uint32_t kNotYet = 0xffffffffu;  // above every hand value
    std::array<std::uint32_t, handeval::NUM_RANKS * handeval::NUM_RANKS> byRanks;
    byRanks.fill(kNotYet);
    for (size_t j = 0; j < byBand_.size(); ++j) {
        const Pair& p = all[order.index[j]];
        if (p.bits & board.bits) continue;
        const int lowSuit = handeval::cardSuit(p.low);
        const int highSuit = handeval::cardSuit(p.high);
        const bool flush = lowSuit == highSuit ? flushNeeds[static_cast<size_t>(lowSuit)] <= 2
                                               : flushNeeds[static_cast<size_t>(lowSuit)] <= 1 ||
                                                     flushNeeds[static_cast<size_t>(highSuit)] <= 1;
        std::uint32_t value;
        if (flush) {
            value = boardHand.valueWith(p.low, p.high);
        } else {
            std::uint32_t& known = byRanks[static_cast<size_t>(handeval::cardRank(p.low) * handeval::NUM_RANKS +
                                                               handeval::cardRank(p.high))];
            if (known == kNotYet) known = boardHand.valueWith(p.low, p.high);
            value = known;
        }
        byBand_[j] = value;
        values_[p.slot] = value;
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
