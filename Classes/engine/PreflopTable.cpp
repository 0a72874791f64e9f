#include "engine/PreflopTable.h"

#include <array>
#include <cstddef>

namespace poker {

namespace {

// The strengths alone, in table order: a decision reads one, and a fifth of the table's
// size stays in the cache between decisions.
const std::array<double, PreflopTable::kEntryCount>& strengths() {
    static const std::array<double, PreflopTable::kEntryCount> table = [] {
        std::array<double, PreflopTable::kEntryCount> made{};
        for (int i = 0; i < PreflopTable::kEntryCount; ++i) made[static_cast<size_t>(i)] = PreflopTable::entry(i).strength;
        return made;
    }();
    return table;
}

}  // namespace

int PreflopTable::firstEntryIn(StdDeck_CardMask cards) {
    // Entries run by the higher card downwards, then the lower card downwards: the first
    // entry inside `cards` is the pair of its two highest cards.
    int highest = -1;
    int second = -1;
    handeval::forEachCard(cards, [&](int card) {
        second = highest;
        highest = card;
    });
    return second < 0 ? -1 : indexOf(second, highest);
}

HoleChance PreflopTable::getHoleChancePreflop(StdDeck_CardMask cards) {
    const int index = firstEntryIn(cards);
    if (index < 0) return HoleChance{};
    const Entry& e = kEntries[index];
    return HoleChance{e.win, e.lose, e.tie, e.strength};
}

double PreflopTable::strengthPreflop(StdDeck_CardMask cards) {
    const int index = firstEntryIn(cards);
    return index < 0 ? 0.0 : strengths()[static_cast<size_t>(index)];
}

int PreflopTable::indexOf(int cardA, int cardB) {
    const int high = cardA > cardB ? cardA : cardB;
    const int low = cardA > cardB ? cardB : cardA;
    // Every higher card above `high` comes first, each with `higher` entries.
    return kEntryCount - high * (high + 1) / 2 + (high - 1 - low);
}

}  // namespace poker
