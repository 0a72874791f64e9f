/*
 * Checks the wording of poker hands, both from hole cards with a board and from an evaluated hand
 * value. Each good case goes both ways: bestHandName works from the cards, while the test
 * evaluates the same cards itself and passes the value to handName and handDescription. The two
 * routes have to agree on the short name. Bad cards and a value that stands for no hand have to
 * give an empty string.
 */
#include "engine/HandName.h"

#include <gtest/gtest.h>

#include "Cards.h"
#include "handeval/handeval.h"

namespace {

using enginetest::cards;

struct NameCase {
    std::string hole;
    std::string board;
    std::string name;
    std::string description;
};

TEST(HandNameTest, HoleCardsAndBoardNameTheBestHand) {
    // The full house row holds three sevens, two kings and two deuces, so the name must pick the
    // higher pair. In the five-high straight the ace counts low, hence "Ace to Five".
    const std::vector<NameCase> cases = {
        {"Ah Kd", "", "Ace high", "high card Ace"},
        {"Kh Kd", "", "Pair of Kings", "a pair of Kings"},
        {"Kh 7d", "Ks 7c 2h", "Two pair, Kings and Sevens", "two pair, Kings and Sevens"},
        {"Kh 7d", "Ks 7c 2h 2d 7s", "Full house, Sevens full of Kings", "a full house, Sevens full of Kings"},
        {"Ah 2h", "9h 5h Jh", "Flush, Ace high", "a flush, Ace high"},
        {"3c 3d", "3h Qs 8d", "Three of a kind, Threes", "three of a kind, Threes"},
        {"9c 8d", "7h 6s 5d", "Straight, Nine high", "a straight, Five to Nine"},
        {"Ac 2d", "3h 4s 5d", "Straight, Five high", "a straight, Ace to Five"},
        {"Qs Qh", "Qd Qc 4h", "Four of a kind, Queens", "four of a kind, Queens"},
        {"9s 8s", "7s 6s 5s", "Straight flush, Nine high", "a straight flush, Five to Nine"},
        {"As Ks", "Qs Js Ts", "Royal flush", "a Royal Flush"},
        {"2c 2d", "", "Pair of Deuces", "a pair of Deuces"},
        {"Th 3d", "", "Ten high", "high card Ten"},
    };
    for (const NameCase& c : cases) {
        const std::vector<int> hole = cards(c.hole);
        const int pair[2] = {hole[0], hole[1]};
        EXPECT_EQ(poker::bestHandName(pair, cards(c.board)), c.name) << c.hole << " | " << c.board;
        std::vector<int> all = hole;
        for (int b : cards(c.board)) all.push_back(b);
        StdDeck_CardMask m{};
        for (int card : all) m |= handeval::cardMask(card);
        const std::uint32_t value = handeval::evaluate(m, static_cast<int>(all.size()));
        EXPECT_EQ(poker::handName(value), c.name);
        EXPECT_EQ(poker::handDescription(value), c.description);
    }
}

TEST(HandNameTest, CardsThatCannotBeHeldNameNothing) {
    // In turn: a card below 0, a card above 51, the same card twice, a board that repeats hole
    // card 2, and a board card out of range.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{-1, 5}, {}}, {{3, 52}, {}}, {{7, 7}, {}}, {{1, 2}, {2, 9, 10}}, {{1, 2}, {60, 9, 10}},
    };
    for (const auto& [hole, board] : cases) {
        const int pair[2] = {hole[0], hole[1]};
        EXPECT_EQ(poker::bestHandName(pair, board), "");
    }
    EXPECT_EQ(poker::handName(9u << 24), "");
    EXPECT_EQ(poker::handDescription(9u << 24), "");
}

}  // namespace
