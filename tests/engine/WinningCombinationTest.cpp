/*
 * Checks that a hand value and the mask it was computed from give back the cards that form the
 * hand. A row's text becomes a mask, the evaluator turns the mask into a value, and the picker
 * gets both, because the value holds ranks but no suits. The picker's result is compared in order,
 * so a change of card order fails here too.
 */
#include "engine/WinningCombination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cards.h"
#include "handeval/handeval.h"

namespace {

using enginetest::cards;
using enginetest::mask;

struct ComboCase {
    const char* name;
    const char* seven;     // the cards the hand is made from
    int type;              // the evaluator's hand type
    const char* expected;  // the combination, in order
};

TEST(WinningCombination, PicksTheCardsOfEachHandType) {
    // A mask keeps no text order: in the doubled-rank straight 9d is written first, yet 9h is
    // expected. With two sets the value names only king and seven, and all six cards of those
    // ranks are listed.
    const std::vector<ComboCase> cases = {
        {"high card: the five ranks", "Ah Jd 9c 7s 5h 3d 2c", 0, "Ah Jd 9c 7s 5h"},
        {"pair of kings, board kickers; the pair clubs-diamonds-hearts-spades", "Ks Kd Qd Jc 9h 4d 2c", 1,
         "Kd Ks Qd Jc 9h"},
        {"two pair with a board kicker, the single seven by suit preference", "Ah Kd As Kc 7d 7h 2c", 2,
         "Ah As Kc Kd 7d"},
        {"three of a kind with two kickers", "Qh Qd Qs 8c 5d 3h 2s", 3, "Qd Qh Qs 8c 5d"},
        {"straight over lower cards", "9h 8d 7c 6s 5h 2d 3c", 4, "9h 8d 7c 6s 5h"},
        {"straight with a doubled rank keeps the first card met", "Th 9d 9h 8c 7s 6h 2d", 4, "Th 9h 8c 7s 6h"},
        {"wheel: four low cards in deck order, then the ace", "Ah 2d 3c 4s 5h Kd 9c", 4, "5h 2d 3c 4s Ah"},
        {"flush: the five highest of the suit", "Ah 9h 7h 4h 2h Kh 3d", 5, "Ah Kh 9h 7h 4h"},
        {"full house of two sets reports six cards", "Kh Kd Kc 7s 7h 7d 2c", 6, "Kc Kd Kh 7d 7h 7s"},
        {"full house, set over a pair", "7s 7h 7d Kh Kd 2c 3c", 6, "7d 7h 7s Kd Kh"},
        {"four of a kind and the kicker", "9h 9d 9c 9s Ah Kd 2c", 7, "9c 9d 9h 9s Ah"},
        {"straight flush", "9s 8s 7s 6s 5s 4s Ad", 8, "9s 8s 7s 6s 5s"},
        {"five-high straight flush puts the ace last", "Ac 2c 3c 4c 5c 9d Kh", 8, "5c 4c 3c 2c Ac"},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StdDeck_CardMask all = mask(c.seven);
        const std::uint32_t value = handeval::evaluate(all, handeval::numCards(all));
        // The type sits above bit 23. A mismatch ends the test here, before the picker is given a
        // value of another type.
        ASSERT_EQ(static_cast<int>(value >> 24), c.type);
        EXPECT_EQ(poker::winningCombination(value, all), cards(c.expected));
    }
}

TEST(WinningCombination, AValueOutsideTheHandTypesGivesNoCards) {
    // Types run from 0 to 8, so 9 is the first value past them.
    EXPECT_TRUE(poker::winningCombination(9u << 24, mask("Ah Kd")).empty());
}

}  // namespace
