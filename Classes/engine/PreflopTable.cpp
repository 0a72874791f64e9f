#include "engine/PreflopTable.h"

namespace poker {

HoleChance PreflopTable::getHoleChancePreflop(StdDeck_CardMask cards) {
    // Entries run by the higher card downwards, then the lower card downwards: the first
    // entry inside `cards` is the pair of its two highest cards.
    int highest = -1;
    int second = -1;
    handeval::forEachCard(cards, [&](int card) {
        second = highest;
        highest = card;
    });
    if (second < 0) return HoleChance{};
    const Entry& e = kEntries[indexOf(second, highest)];
    return HoleChance{e.win, e.lose, e.tie, e.strength};
}

int PreflopTable::indexOf(int cardA, int cardB) {
    const int high = cardA > cardB ? cardA : cardB;
    const int low = cardA > cardB ? cardB : cardA;
    // Every higher card above `high` comes first, each with `higher` entries.
    return kEntryCount - high * (high + 1) / 2 + (high - 1 - low);
}

}  // namespace poker
