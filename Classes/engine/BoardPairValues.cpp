#include "engine/BoardPairValues.h"

#include <algorithm>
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
constexpr int kSuits = handeval::NUM_SUITS;  // cards of a rank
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
                made.placeOfSlot[all[i].slot] = static_cast<std::uint16_t>(next);
                ++next;
            }
        }
        made.begin[kBandGroups] = static_cast<int>(next);
        for (int card = 0; card < kCards; ++card) {
            size_t k = 0;
            for (int other = 0; other < kCards; ++other) {
                if (other == card) continue;
                const size_t slot = static_cast<size_t>(std::min(card, other) * kCards + std::max(card, other));
                made.placesWithCard[static_cast<size_t>(card)][k] = made.placeOfSlot[slot];
                made.groupsWithCard[static_cast<size_t>(card)][k] = static_cast<std::uint8_t>(made.groupOfSlot[slot]);
                ++k;
            }
        }
        return made;
    }();
    return table;
}

namespace {

// What valuing a pair on a board needs, by place in bandOrder(): its cards and its ranks.
struct ValuingOrder {
    std::array<std::uint64_t, BoardPairValues::kPairCount> bits;  // the pair's card mask
    std::array<std::uint8_t, BoardPairValues::kPairCount> ranks;  // rank of low * 13 + rank of high
};

const ValuingOrder& valuingOrder() {
    static const ValuingOrder table = [] {
        ValuingOrder made{};
        const auto& all = BoardPairValues::pairs();
        const BoardPairValues::BandOrder& order = BoardPairValues::bandOrder();
        for (size_t j = 0; j < made.bits.size(); ++j) {
            const BoardPairValues::Pair& p = all[order.index[j]];
            made.bits[j] = p.bits;
            made.ranks[j] = static_cast<std::uint8_t>(handeval::cardRank(p.low) * handeval::NUM_RANKS +
                                                      handeval::cardRank(p.high));
        }
        return made;
    }();
    return table;
}

}  // namespace

BoardPairValues::BoardPairValues(StdDeck_CardMask board)
    : board_(board), placeOfSlot_(bandOrder().placeOfSlot.data()) {
    valueEveryPair();
    const BandOrder& order = bandOrder();
    for (int group = 0; group < kBandGroups; ++group) {
        int off = 0;
        for (int j = order.begin[static_cast<size_t>(group)]; j < order.begin[static_cast<size_t>(group) + 1]; ++j) {
            off += byBand_[static_cast<size_t>(j)] != 0;
        }
        offBoard_[static_cast<size_t>(group)] = off;
    }
}

void BoardPairValues::valueEveryPair() {
    const StdDeck_CardMask board = board_;
    const int boardSize = handeval::numCards(board);
    const auto& all = pairs();
    const BandOrder& order = bandOrder();
    // Every place is written: 0 for a pair that shares a card with the board.
    const auto eachPair = [&](const auto& valueOf) {
        for (size_t j = 0; j < byBand_.size(); ++j) {
            const Pair& p = all[order.index[j]];
            byBand_[j] = (p.bits & board.bits) ? 0 : valueOf(p);
        }
    };
    if (boardSize + kHoleCards > kMaxPartialCards) {
        eachPair([&](const Pair& p) {
            return handeval::evaluate(StdDeck_CardMask{p.bits} | board, boardSize + kHoleCards);
        });
        return;
    }
    const handeval::PartialHand boardHand(board);
    std::array<int, handeval::NUM_SUITS> flushNeeds{};  // cards each suit lacks for a flush
    for (int suit = 0; suit < handeval::NUM_SUITS; ++suit) {
        flushNeeds[static_cast<size_t>(suit)] = kFlushCards - boardHand.suitCount(suit);
    }
    if (*std::min_element(flushNeeds.begin(), flushNeeds.end()) <= 0) {
        // A flush on the board: every pair's value needs its suits.
        eachPair([&](const Pair& p) { return boardHand.valueWith(p.low, p.high); });
        return;
    }

    // Without a flush a pair's value depends on its two ranks only: one value per pair of
    // ranks that some pair off the board has.
    std::array<int, handeval::NUM_RANKS> onBoard{};
    handeval::forEachCard(board, [&onBoard](int card) { ++onBoard[static_cast<size_t>(handeval::cardRank(card))]; });
    std::array<std::uint32_t, handeval::NUM_RANKS * handeval::NUM_RANKS> byRanks{};
    for (int high = 0; high < handeval::NUM_RANKS; ++high) {
        for (int low = 0; low <= high; ++low) {
            const int needHigh = low == high ? 2 : 1;
            if (onBoard[static_cast<size_t>(high)] + needHigh > kSuits ||
                onBoard[static_cast<size_t>(low)] + 1 > kSuits) {
                continue;
            }
            const std::uint32_t value = boardHand.valueWithRanks(low, high);
            byRanks[static_cast<size_t>(low * handeval::NUM_RANKS + high)] = value;
            byRanks[static_cast<size_t>(high * handeval::NUM_RANKS + low)] = value;
        }
    }
    // Every pair by its ranks, without a branch.
    const ValuingOrder& valuing = valuingOrder();
    for (size_t j = 0; j < byBand_.size(); ++j) {
        const std::uint32_t off = (valuing.bits[j] & board.bits) == 0 ? ~0u : 0u;
        byBand_[j] = byRanks[valuing.ranks[j]] & off;
    }

    // Then the pairs that make a flush, valued with their suits: two cards of a suit the
    // board holds three of, or one card of a suit it holds four of with any other card.
    for (int suit = 0; suit < handeval::NUM_SUITS; ++suit) {
        const int needs = flushNeeds[static_cast<size_t>(suit)];
        if (needs > kHoleCards) continue;
        for (int rank = 0; rank < handeval::NUM_RANKS; ++rank) {
            const int card = suit * handeval::NUM_RANKS + rank;
            if (handeval::containsCard(board, card)) continue;
            for (int other = 0; other < kCards; ++other) {
                if (other == card || handeval::containsCard(board, other)) continue;
                // Two of the suit are met from both cards: valued from the lower one.
                const bool sameSuit = handeval::cardSuit(other) == suit;
                if (sameSuit ? other < card : needs > 1) continue;
                const int low = std::min(card, other);
                const int high = std::max(card, other);
                byBand_[order.placeOfSlot[static_cast<size_t>(low * kCards + high)]] = boardHand.valueWith(low, high);
            }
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
