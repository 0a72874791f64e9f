/*
 * Checks that a hand built up piece by piece has the value evaluate() gives for the whole set of
 * cards. Random deals and one fixed flop supply the cards; each is split into a held part and the
 * one or two cards that complete it, and the completed value is compared with the full evaluation.
 * Empty and small hands are held against fixed values instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "CardText.h"
#include "handeval/handeval.h"

namespace {

using handeval::PartialHand;

// True at five or more, so a seven-card hand with a flush and two side cards counts too.
bool holdsFiveOfASuit(const std::vector<int>& cards) {
    int bySuit[handeval::NUM_SUITS] = {};
    for (int c : cards) ++bySuit[handeval::cardSuit(c)];
    return std::any_of(std::begin(bySuit), std::end(bySuit), [](int n) { return n >= 5; });
}

TEST(PartialHandTest, EmptyHandHoldsNothing) {
    const PartialHand empty;
    EXPECT_TRUE(empty.cards().isEmpty());
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(empty.value(), 0u);
}

// Built from a set, card by card in any order, or completed by one or two cards (or, without
// a flush, by two ranks): always the value evaluate() gives for the same cards.
TEST(PartialHandTest, EveryWayOfBuildingAHandGivesTheEvaluatorsValue) {
    std::mt19937 rng(11);
    std::vector<int> deck(handeval::NUM_CARDS);
    for (int c = 0; c < handeval::NUM_CARDS; ++c) deck[c] = c;
    for (int i = 0; i < 30'000; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Sizes run 5, 6, 7 in turn, so leaving two cards out starts from 3, 4 or 5 held cards.
        const int size = 5 + i % 3;
        const std::vector<int> cards(deck.begin(), deck.begin() + size);
        const StdDeck_CardMask m = cardtext::mask(cards);
        const std::uint32_t expected = handeval::evaluate(m, size);

        const PartialHand fromSet(m);
        ASSERT_EQ(fromSet.cards(), m);
        ASSERT_EQ(fromSet.size(), size);
        ASSERT_EQ(fromSet.value(), expected);

        PartialHand byCard;
        for (int c : cards) byCard.add(c);
        ASSERT_EQ(byCard.value(), expected);

        const PartialHand allButOne = PartialHand(cardtext::mask(std::vector<int>(cards.begin(), cards.end() - 1)));
        ASSERT_EQ(allButOne.valueWith(cards.back()), expected);
        ASSERT_EQ(allButOne.plus(cards.back()).value(), expected);

        const PartialHand allButTwo = PartialHand(cardtext::mask(std::vector<int>(cards.begin(), cards.end() - 2)));
        ASSERT_EQ(allButTwo.valueWith(cards[size - 2], cards[size - 1]), expected);
        ASSERT_EQ(allButTwo.valueWith(cards[size - 1], cards[size - 2]), expected);
        // Ranks carry no suits, so valueWithRanks() can be held to the full value only when the
        // hand has no flush.
        if (!holdsFiveOfASuit(cards)) {
            ASSERT_EQ(allButTwo.valueWithRanks(handeval::cardRank(cards[size - 2]), handeval::cardRank(cards[size - 1])),
                      expected);
        }
    }
}

// Every flop with every turn and river, both ways round: the shape of the opponents' counts.
TEST(PartialHandTest, FlopCompletionsMatchTheEvaluator) {
    // Four of the five are hearts, so one heart on the turn or river completes a flush. The loops
    // cover 47 turns times 46 rivers, 2162 ordered pairs.
    const StdDeck_CardMask mine = cardtext::mask("Ah Kh 7h 2d 9h");
    const PartialHand hero(mine);
    for (int t = 0; t < 52; ++t) {
        if (handeval::containsCard(mine, t)) continue;
        const PartialHand six = hero.plus(t);
        for (int r = 0; r < 52; ++r) {
            if (r == t || handeval::containsCard(mine, r)) continue;
            const StdDeck_CardMask all = mine | handeval::cardMask(t) | handeval::cardMask(r);
            ASSERT_EQ(six.valueWith(r), handeval::evaluate(all, 7)) << t << " " << r;
        }
    }
}

TEST(PartialHandTest, SmallHandsValueTheirRanks) {
    // The top byte is the kind of hand, and the ranks follow as hex digits from bit 16 down, deuce
    // 0 to ace 12. A pair of aces is kind 1 with rank c, four nines are kind 7 with rank 7, and
    // king-three is kind 0 with b, then 1. Places without a kicker stay 0.
    EXPECT_EQ(PartialHand(cardtext::mask("Ah Ad")).value(), 0x010c0000u);
    EXPECT_EQ(PartialHand(cardtext::mask("9h 9d 9c 9s")).value(), 0x07070000u);
    EXPECT_EQ(PartialHand(cardtext::mask("Kh 3d")).value(), 0x000b1000u);
}

}  // namespace
