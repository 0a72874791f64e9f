/*
 * Checks the deck's shuffle and deal against a reference built on the C library's srand48 and
 * lrand48. Each seeded comparison sets poker's generator, resets the deck, pops it empty and
 * compares the order. Since the expected order comes from the library, these tests also require
 * poker's generator to yield the same sequence for a given seed.
 */
#include "engine/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <vector>

#include "profile/Random48.h"

namespace {

// Leaves the deck empty, so a caller must reset it before dealing again; element 0 is the first
// card popped.
std::vector<int> dealAll(poker::Deck& deck) {
    std::vector<int> dealt;
    while (!deck.empty()) dealt.push_back(deck.pop_card());
    return dealt;
}

// The shuffle rule written out again: 0..51, then for i = 1..51 swap i with
// lrand48() % (i + 1); dealing takes from the end.
std::vector<int> expectedDealOrder(long seed) {
    srand48(seed);
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    for (int i = 1; i < 52; ++i) std::swap(cards[i], cards[lrand48() % (i + 1)]);
    std::reverse(cards.begin(), cards.end());
    return cards;
}

TEST(Deck, EmptyUntilFirstReset) {
    poker::Deck deck;
    EXPECT_TRUE(deck.empty());
}

TEST(Deck, ResetHoldsEveryCardOnceAnd52PopsEmptyIt) {
    poker::seedRandom48(7);
    poker::Deck deck;
    for (int pass = 0; pass < 3; ++pass) {
        deck.reset();
        const std::vector<int> dealt = dealAll(deck);
        ASSERT_EQ(dealt.size(), 52u);
        // With 52 distinct values, a minimum of 0 and a maximum of 51 leave no room for a gap or a
        // stray index.
        const std::set<int> distinct(dealt.begin(), dealt.end());
        EXPECT_EQ(distinct.size(), 52u);
        EXPECT_EQ(*distinct.begin(), 0);
        EXPECT_EQ(*distinct.rbegin(), 51);
        EXPECT_TRUE(deck.empty());
    }
}

TEST(Deck, OrderFollowsTheShuffleRuleForAFixedSeed) {
    for (long seed : {1L, 42L, 1700000000L}) {
        SCOPED_TRACE(seed);
        const std::vector<int> expected = expectedDealOrder(seed);
        poker::seedRandom48(seed);
        poker::Deck deck;
        deck.reset();
        EXPECT_EQ(dealAll(deck), expected);
    }
}

TEST(Deck, StackedCardsComeFirstAndTheShuffleDrawsTheSameNumbers) {
    poker::seedRandom48(5);
    poker::Deck deck;
    deck.stackNext({51, 0, 13, 0, 99});  // a repeat and an index outside the deck are ignored
    deck.reset();
    const std::vector<int> dealt = dealAll(deck);
    ASSERT_EQ(dealt.size(), 52u);
    EXPECT_EQ(std::vector<int>(dealt.begin(), dealt.begin() + 3), (std::vector<int>{51, 0, 13}));
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 52u);

    // The stacked shuffle used exactly the 51 draws of a plain one.
    srand48(5);
    for (int i = 0; i < 51; ++i) lrand48();
    // This is draw 52, which matches only if the stacked reset consumed exactly 51.
    const long firstDrawAfterShuffle = lrand48();
    poker::seedRandom48(5);
    deck.stackNext({8, 9});
    deck.reset();
    EXPECT_EQ(poker::drawRandom48(), firstDrawAfterShuffle);
}

TEST(Deck, AStackIsUsedOnce) {
    poker::Deck deck;
    deck.stackNext({1, 2, 3});
    deck.reset();
    // Seeding follows the first reset, whose draws would otherwise shift the second shuffle away
    // from the expected order.
    poker::seedRandom48(9);
    deck.reset();
    EXPECT_EQ(dealAll(deck), expectedDealOrder(9));
}

}  // namespace
