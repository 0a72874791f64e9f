#include "handeval/NextCardValues.h"

#include <cassert>

#include "handeval/EvalTables.h"

namespace handeval {

NextCardValues::NextCardValues(const PartialHand& hand) {
    assert(hand.size() < detail::MAX_FAST_CARDS && "NextCardValues takes a hand of at most six cards");
    const StdDeck_CardMask cards = hand.cards();
    const std::uint32_t key = hand.rankKey();
    unsigned allOfRankHeld = SUIT_RANKS;
    for (int s = 0; s < NUM_SUITS; ++s) allOfRankHeld &= suitRanks(cards, s);

    // A rank all four of whose cards are held cannot be added; its key would name no multiset.
    std::uint32_t byRank[NUM_RANKS];
    for (int r = 0; r < NUM_RANKS; ++r) {
        const std::uint32_t weight = (allOfRankHeld >> r) & 1 ? 0 : detail::rankWeight(r);
        byRank[r] = detail::rankKeyValue(key + weight);
    }
    for (int s = 0; s < NUM_SUITS; ++s) {
        for (int r = 0; r < NUM_RANKS; ++r) values_[s * NUM_RANKS + r] = byRank[r];
    }

    // With at most seven cards a flush beats every hand without one.
    for (int s = 0; s < NUM_SUITS; ++s) {
        const int count = hand.suitCount(s);
        if (count < 4) continue;
        const unsigned ranks = suitRanks(cards, s);
        if (count >= 5) {
            for (int c = 0; c < NUM_CARDS; ++c) {
                values_[c] = detail::TABLES.flushValue[cardSuit(c) == s ? ranks | (1u << cardRank(c)) : ranks];
            }
            break;
        }
        for (int r = 0; r < NUM_RANKS; ++r) {
            values_[s * NUM_RANKS + r] = detail::TABLES.flushValue[ranks | (1u << r)];
        }
    }
    forEachCard(cards, [this](int c) { values_[c] = 0; });
}

}  // namespace handeval
