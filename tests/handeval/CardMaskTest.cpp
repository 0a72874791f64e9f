/*
 * Pins down the card mask operations that the evaluator's callers build on: one bit per card, set
 * union, intersection and difference, and iteration in index order. Masks come either from card
 * indices or from card text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CardText.h"
#include "handeval/handeval.h"

namespace {

TEST(CardMaskTest, EachCardIsItsOwnBitAndTheyMakeTheDeck) {
    StdDeck_CardMask all{};
    for (int c = 0; c < handeval::NUM_CARDS; ++c) {
        const StdDeck_CardMask one = handeval::cardMask(c);
        EXPECT_EQ(handeval::numCards(one), 1) << c;
        // Tested before the card joins the union; afterwards the overlap could not be empty.
        EXPECT_TRUE((all & one).isEmpty()) << c;
        EXPECT_TRUE(handeval::containsCard(one, c));
        EXPECT_EQ(handeval::lowestCard(one), c);
        // Ranks are bits counted from the deuce: card 51 has suit 3 and rank 12, giving 1 << 12.
        EXPECT_EQ(handeval::suitRanks(one, handeval::cardSuit(c)), 1u << handeval::cardRank(c));
        all |= one;
    }
    EXPECT_EQ(all, handeval::FULL_DECK);
    EXPECT_EQ(handeval::numCards(all), 52);
}

TEST(CardMaskTest, SetOperations) {
    const StdDeck_CardMask empty{};
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(handeval::numCards(empty), 0);

    const StdDeck_CardMask a = cardtext::mask("Ah Kd 2s");
    const StdDeck_CardMask b = cardtext::mask("Kd 7c");
    EXPECT_EQ(a | b, cardtext::mask("Ah Kd 2s 7c"));
    EXPECT_EQ(a & b, cardtext::mask("Kd"));
    // 7c is in b but not in a, so removing b must neither fail on it nor add it.
    EXPECT_EQ(handeval::without(a, b), cardtext::mask("Ah 2s"));
    EXPECT_FALSE(a == b);
    EXPECT_EQ(handeval::numCards(a), 3);

    StdDeck_CardMask c = a;
    c |= b;
    EXPECT_EQ(c, a | b);
    c &= b;
    // (a | b) & b is b again, whatever a holds.
    EXPECT_EQ(c, b);
    EXPECT_EQ(handeval::numCards(handeval::without(handeval::FULL_DECK, a)), 49);
}

TEST(CardMaskTest, ForEachCardVisitsTheCardsInIndexOrder) {
    std::vector<int> seen;
    handeval::forEachCard(cardtext::mask("As 2h Kd 7c 2s"), [&](int c) { seen.push_back(c); });
    EXPECT_EQ(seen, (std::vector<int>{0, 24, 31, 39, 51}));

    int visits = 0;
    handeval::forEachCard(StdDeck_CardMask{}, [&](int) { ++visits; });
    EXPECT_EQ(visits, 0);
}

}  // namespace
