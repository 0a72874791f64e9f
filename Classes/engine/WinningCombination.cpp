/*
 * Turns a hand value back into the cards behind it. winningCombination splits the value into a
 * type and up to five ranks, then gathers cards of those ranks from the mask: whole ranks for
 * pairs, trips and quads, single cards for kickers, and separate scans for straights and flushes.
 * The value must come from the same cards, since a rank the mask lacks is skipped silently and the
 * result comes out short.
 */
#include "engine/WinningCombination.h"

#include <algorithm>
#include <array>

namespace poker {

namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int kCards = kRanks * kSuits;
constexpr int kAce = 12;
constexpr int kFiveHigh = 3;  // top rank of the wheel, A-2-3-4-5
constexpr int kComboSize = 5;

// Suit preference for single cards of a rank: clubs, diamonds, hearts, spades.
constexpr std::array<int, kSuits> kSuitPreference = {2, 1, 0, 3};


int rankOf(int card) { return card % kRanks; }
int cardOf(int suit, int rank) { return suit * kRanks + rank; }

bool holds(StdDeck_CardMask all, int card) {
    const StdDeck_CardMask one = handeval::cardMask(card);
    return (all & one) == one;
}

// Every card of `rank` in `all`, in suit-preference order.
void appendAllOfRank(StdDeck_CardMask all, int rank, std::vector<int>& out) {
    for (int suit : kSuitPreference) {
        if (holds(all, cardOf(suit, rank))) out.push_back(cardOf(suit, rank));
    }
}

// The first card of `rank` in suit-preference order, if any.
void appendOneOfRank(StdDeck_CardMask all, int rank, std::vector<int>& out) {
    for (int suit : kSuitPreference) {
        if (holds(all, cardOf(suit, rank))) {
            out.push_back(cardOf(suit, rank));
            return;
        }
    }
}

void sortByDescendingRank(std::vector<int>& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](int a, int b) { return rankOf(a) > rankOf(b); });
}

// Keeps the lowest card index of each rank up to `top`, so here suit 0 goes before suit 2, unlike
// kSuitPreference.
std::vector<int> straightCards(StdDeck_CardMask all, int top) {
    std::vector<int> kept;
    std::array<bool, kRanks> rankKept{};
    int ace = -1;
    for (int card = 0; card < kCards; ++card) {
        if (!holds(all, card)) continue;
        const int rank = rankOf(card);
        if (rank == kAce && ace < 0) ace = card;
        if (rank <= top && !rankKept[static_cast<size_t>(rank)]) {
            rankKept[static_cast<size_t>(rank)] = true;
            kept.push_back(card);
        }
    }
    // In a wheel only ranks 0 to 3 pass the `top` test, which leaves four cards; the ace, rank 12,
    // is added separately. The early return keeps it last, as sorting would move it to the front.
    if (top == kFiveHigh && kept.size() == 4 && ace >= 0) {
        kept.push_back(ace);
        return kept;
    }
    sortByDescendingRank(kept);
    // Ranks 8 7 6 5 4 2 with top 8 keep six cards; the cut drops the 2.
    if (kept.size() > kComboSize) kept.resize(kComboSize);
    return kept;
}

std::vector<int> flushCards(StdDeck_CardMask all, int top, bool straightFlush) {
    for (int suit = 0; suit < kSuits; ++suit) {
        std::vector<int> suited;
        for (int rank = 0; rank < kRanks; ++rank) {
            if (holds(all, cardOf(suit, rank))) suited.push_back(cardOf(suit, rank));
        }
        // Among seven cards at most one suit can reach five, so the first that does is the flush.
        if (suited.size() < kComboSize) continue;
        sortByDescendingRank(suited);
        std::vector<int> combo;
        for (int card : suited) {
            // For a straight flush `top` is the straight's high card: with suited ranks 12 7 6 5 4
            // 3 and top 7, the 12 is passed over.
            if (rankOf(card) <= top && combo.size() < kComboSize) combo.push_back(card);
        }
        if (straightFlush && top == kFiveHigh && holds(all, cardOf(suit, kAce))) combo.push_back(cardOf(suit, kAce));
        return combo;
    }
    return {};
}

}  // namespace

std::vector<int> winningCombination(std::uint32_t value, StdDeck_CardMask all) {
    const int type = handeval::handType(value);
    // Must precede the SIGNIFICANT_CARDS lookup, which is indexed by the type.
    if (type < handeval::HIGH_CARD || type > handeval::STRAIGHT_FLUSH) return {};
    // Significant ranks from the top field down.
    std::array<int, kComboSize> ranks{};
    for (int i = 0; i < kComboSize; ++i) ranks[static_cast<size_t>(i)] = handeval::cardField(value, i);
    const int significant = handeval::SIGNIFICANT_CARDS[type];

    std::vector<int> combo;
    switch (type) {
        case handeval::HIGH_CARD:
            for (int i = 0; i < significant; ++i) appendOneOfRank(all, ranks[static_cast<size_t>(i)], combo);
            break;
        case handeval::ONE_PAIR:
        case handeval::TRIPS:
        case handeval::QUADS:
            appendAllOfRank(all, ranks[0], combo);
            for (int i = 1; i < significant; ++i) appendOneOfRank(all, ranks[static_cast<size_t>(i)], combo);
            break;
        case handeval::TWO_PAIR:
            appendAllOfRank(all, ranks[0], combo);
            appendAllOfRank(all, ranks[1], combo);
            // Takes one card even when the third rank is itself a pair: ranks 11 11 10 10 9 9 give
            // 11 11 10 10 9.
            appendOneOfRank(all, ranks[2], combo);
            break;
        case handeval::FULL_HOUSE:
            appendAllOfRank(all, ranks[0], combo);
            appendAllOfRank(all, ranks[1], combo);
            break;
        case handeval::STRAIGHT:
            combo = straightCards(all, ranks[0]);
            break;
        case handeval::FLUSH:
            combo = flushCards(all, ranks[0], false);
            break;
        case handeval::STRAIGHT_FLUSH:
            combo = flushCards(all, ranks[0], true);
            break;
    }
    return combo;
}

}  // namespace poker
