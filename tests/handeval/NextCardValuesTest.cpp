#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "CardText.h"
#include "handeval/handeval.h"

namespace {

using handeval::NextCardValues;
using handeval::PartialHand;

void expectEveryNextCardMatches(StdDeck_CardMask held, const std::string& what) {
    const NextCardValues next{PartialHand(held)};
    const int size = handeval::numCards(held);
    for (int c = 0; c < handeval::NUM_CARDS; ++c) {
        if (handeval::containsCard(held, c)) {
            EXPECT_EQ(next[c], 0u) << what << ", held card " << c;
        } else {
            EXPECT_EQ(next[c], handeval::evaluate(held | handeval::cardMask(c), size + 1)) << what << ", card " << c;
        }
    }
}

// Hands near a flush, at or past one, and holding every card of a rank.
TEST(NextCardValuesTest, HandsThatNeedTheFlushAndRankCases) {
    const char* hands[] = {
        "Ah Kh 7h 2d 9h",        // three hearts: no flush with one more card
        "Ah Kh 7h 2h 9d",        // four hearts: every heart completes a flush
        "Ah Kh 7h 2h 9d Td",     // four hearts with six cards
        "Ah Kh 7h 2h 9h",        // a flush already: a heart improves it, the rest cannot
        "Ah Kh 7h 2h 9h 3h",     // six hearts
        "5s 6s 7s 8s Ah Kd",     // four to a straight flush
        "9h 9d 9c 9s",           // all four nines held
        "9h 9d 9c 9s Kh Kd",     // quads and a pair
        "2h 2d 2c 2s 3h 3d",     // the lowest rank all held
        "Ah Ad Ac As Kh Qh",     // the highest rank all held
        "Th Jh Qh Kh",           // royal flush draw with four cards
        "",                      // no cards
    };
    for (const char* h : hands) expectEveryNextCardMatches(cardtext::mask(h), h);
}

TEST(NextCardValuesTest, RandomHandsOfUpToSixCards) {
    std::mt19937 rng(5);
    std::vector<int> deck(handeval::NUM_CARDS);
    for (int c = 0; c < handeval::NUM_CARDS; ++c) deck[c] = c;
    for (int i = 0; i < 3'000; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int size = 4 + i % 3;
        expectEveryNextCardMatches(cardtext::mask(std::vector<int>(deck.begin(), deck.begin() + size)),
                                   "random hand " + std::to_string(i));
    }
}

}  // namespace
