#pragma once
// Heads-up chances of every two-card starting hand against one random hand over a random
// full board: 1,326 entries, the higher card from 51 down to 1 and, within it, the lower
// card from the higher minus one down to 0. The numbers are exact counts over every board
// and every opponent pair (tools/preflop writes PreflopTableData.cpp), except four rows
// that keep the sampled figures the game has always shown for them (AhAd, KsAs, 2h3h and
// 3h2c); those stand apart from their suit-equivalent rows.

#include "handeval/handeval.h"

namespace poker {

// The chances of one starting hand, in the order win, lose, tie, strength.
struct HoleChance {
    double win = 0.0;
    double lose = 0.0;
    double tie = 0.0;
    double strength = 0.0;  // win + tie / 2
};

class PreflopTable {
public:
    struct Entry {
        int low;   // card index, the lower card
        int high;  // card index, the higher card
        double win;
        double lose;
        double tie;
        double strength;
    };

    static constexpr int kEntryCount = 1326;

    // The first entry, in table order, whose two cards are both in `cards`: for two or more
    // cards that is the pair of the two highest card indices. All zero for fewer than two.
    static HoleChance getHoleChancePreflop(StdDeck_CardMask cards);
    // getHoleChancePreflop(cards).strength, from a table of the strengths alone.
    static double strengthPreflop(StdDeck_CardMask cards);

    // The entry at a position in table order, 0 .. kEntryCount - 1.
    static const Entry& entry(int index) { return kEntries[index]; }
    // The table position of two distinct cards, in either order.
    static int indexOf(int cardA, int cardB);
    // The strength of two distinct cards.
    static double strengthOf(int cardA, int cardB) { return kEntries[indexOf(cardA, cardB)].strength; }

private:
    // The position of that first entry; -1 for fewer than two cards.
    static int firstEntryIn(StdDeck_CardMask cards);

    static const Entry kEntries[kEntryCount];
};

}  // namespace poker
