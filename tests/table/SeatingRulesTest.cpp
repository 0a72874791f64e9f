/*
 * Pins down when a newcomer arrives, when an opponent leaves and how many opponents may be added.
 * The arrival and leaving rules take their draws as arguments, so the tests can sit exactly on a
 * threshold without a random source.
 */
#include "table/SeatingRules.h"

#include <gtest/gtest.h>

namespace {

using poker::SeatingRules;

TEST(SeatingRules, NewcomerArrival) {
    struct Case {
        float first, second;
        int players, maxPlayers;
        bool arrives;
    };
    // A first draw of 0.96 passes and 0.95 does not, a second draw of 0 refuses, and a table
    // already at its maximum (5 of 5) refuses whatever the draws.
    const Case cases[] = {
        {0.96f, 0.5f, 4, 9, true},  {0.95f, 0.5f, 4, 9, false}, {0.96f, 0.0f, 4, 9, false},
        {0.96f, 0.5f, 9, 9, false}, {0.96f, 0.5f, 5, 5, false}, {0.99f, 0.99f, 8, 9, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeatingRules::newcomerArrives(c.first, c.second, c.players, c.maxPlayers), c.arrives)
            << c.first << " " << c.second << " " << c.players << "/" << c.maxPlayers;
    }
}

TEST(SeatingRules, OpponentLeaves) {
    EXPECT_TRUE(SeatingRules::opponentLeaves(0, 0.1));
    EXPECT_TRUE(SeatingRules::opponentLeaves(500, 0.95));
    // At 500 the draw decides, and here 0.95 itself counts, unlike for a newcomer.
    EXPECT_FALSE(SeatingRules::opponentLeaves(500, 0.9499));
}

TEST(SeatingRules, HowManyOpponentsToAdd) {
    struct Case {
        const char* name;
        bool humanSitsOut;
        int freeSeats, seatsTaken, maxPlayers;
        int low, high;  // high < low: nothing to add
    };
    // The expected high is the smaller of freeSeats - 1 and maxPlayers - seatsTaken: 6 free, 3
    // taken, maximum 5 gives min(5, 2) = 2. The low is 2 while the human sits out, else 1, but no
    // more than a high of 1.
    const Case cases[] = {
        {"first hand, empty table but the human", true, 8, 1, 9, 2, 7},
        {"human playing alone", false, 8, 1, 9, 1, 7},
        {"max 2, only the human left: exactly one", false, 8, 1, 2, 1, 1},
        {"max 3, human sitting out: up to two", true, 8, 1, 3, 2, 2},
        {"max 2, human sitting out: the one that fits", true, 8, 1, 2, 1, 1},
        {"seats already taken count against the maximum", false, 6, 3, 5, 1, 2},
        {"nobody seated at all", true, 9, 0, 9, 2, 8},
        {"no room under the maximum", false, 5, 4, 4, 1, 0},
        {"one free seat only", false, 1, 8, 9, 1, 0},
    };
    for (const Case& c : cases) {
        const SeatingRules::Range r = SeatingRules::opponentsToAdd(c.humanSitsOut, c.freeSeats, c.seatsTaken, c.maxPlayers);
        if (c.high < c.low) {
            EXPECT_TRUE(r.empty()) << c.name;
        } else {
            EXPECT_EQ(r.low, c.low) << c.name;
            EXPECT_EQ(r.high, c.high) << c.name;
        }
    }
}

}  // namespace
