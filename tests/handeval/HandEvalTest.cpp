/*
 * Tests hand values against hand-written constants and against a separate reference evaluator.
 * Five-card hands are tried exhaustively, six cards and more by random deals from fixed seeds, and
 * the awkward shapes by tables of cases. A value is read as hex digits: the type in bits 24 to 27,
 * then five rank digits from bit 19 down, with the deuce as 0 and the ace as c. Comparing two
 * values as plain integers therefore ranks the hands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CardText.h"
#include "ReferenceEvaluator.h"
#include "handeval/handeval.h"

namespace {

// The list's length is passed as the card count, so the cards must be distinct: duplicates would
// merge in the mask and leave the count too high.
std::uint32_t evaluateCards(const std::vector<int>& cards) {
    return handeval::evaluate(cardtext::mask(cards), static_cast<int>(cards.size()));
}

// `count` distinct random cards.
std::vector<int> dealRandom(std::mt19937& rng, int count) {
    std::vector<int> deck(handeval::NUM_CARDS);
    for (int c = 0; c < handeval::NUM_CARDS; ++c) deck[c] = c;
    // Shuffling a whole deck and keeping its front needs no check for repeats. The order
    // std::shuffle produces may differ between standard libraries, so a failing hand number is
    // only repeatable with the same one.
    std::shuffle(deck.begin(), deck.end(), rng);
    deck.resize(count);
    return deck;
}

struct ValueCase {
    const char* what;
    const char* cards;
    // For example 0x0106cb20 is a pair (1) of eights (6) with ace (c), king (b) and six-less-four
    // (2) kickers, and an unused last digit.
    std::uint32_t value;
};

TEST(HandEvalTest, EveryFiveCardHandCountsTypesMatchesTheReferenceAndUsesOnlyItsFields) {
    // The counts add up to 2,598,960, the number of five-card sets.
    const std::array<std::int64_t, handeval::NUM_HAND_TYPES> expected = {
        1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40};
    std::array<std::int64_t, handeval::NUM_HAND_TYPES> counts{};
    std::set<std::uint32_t> distinct;
    std::int64_t mismatches = 0;
    std::int64_t badFields = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const StdDeck_CardMask m = handeval::cardMask(a) | handeval::cardMask(b) |
                                                   handeval::cardMask(c) | handeval::cardMask(d) |
                                                   handeval::cardMask(e);
                        const std::uint32_t v = handeval::evaluate(m, 5);
                        const int type = handeval::handType(v);
                        // Guards the array lookups by type below.
                        ASSERT_LT(type, handeval::NUM_HAND_TYPES) << std::hex << v;
                        ++counts[type];
                        distinct.insert(v);
                        if (v != reference::fiveCardValue({a, b, c, d, e})) ++mismatches;
                        // Bits 20 to 23 and 28 to 31 belong to no field and must stay clear.
                        bool fieldsOk = (v & 0xf0f00000u) == 0;
                        // Fields past the significant ones must be 0. A full house has two, so
                        // fields 2 to 4 are checked; a stray kicker there would make equal hands
                        // compare as different.
                        for (int i = handeval::SIGNIFICANT_CARDS[type]; i < 5; ++i) {
                            fieldsOk = fieldsOk && handeval::cardField(v, i) == 0;
                        }
                        if (!fieldsOk) ++badFields;
                    }
    EXPECT_EQ(counts, expected);
    // Equal hands must share a value and unequal ones must not: either error would move this
    // count.
    EXPECT_EQ(distinct.size(), 7462u);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(badFields, 0);
}

TEST(HandEvalTest, RandomSixAndSevenCardHandsTakeTheirBestFiveCardSubset) {
    std::mt19937 rng(7);
    // A six-card hand has 6 five-card subsets and a seven-card hand has 21.
    for (int size : {6, 7}) {
        for (int i = 0; i < 40'000; ++i) {
            const std::vector<int> cards = dealRandom(rng, size);
            const std::uint32_t expected = reference::bestValue(cards);
            const std::uint32_t actual = evaluateCards(cards);
            ASSERT_EQ(actual, expected) << std::hex << "size " << size << " hand #" << i;
        }
    }
}

TEST(HandEvalTest, HandsOfFewerThanFiveCardsValueTheirRanks) {
    // Digits for cards that are not there stay 0, which is also the deuce's digit, so a value
    // alone cannot tell how many cards were held.
    const ValueCase cases[] = {
        {"no cards", "", 0x00000000},
        {"one card", "Qs", 0x000a0000},
        {"two cards", "Kh 3d", 0x000b1000},
        {"a pair", "Ah Ad", 0x010c0000},
        {"two pair", "9h 9d 4c 4s", 0x02072000},
        {"trips and a kicker", "5h 5d 5c Kh", 0x0303b000},
        {"four suited cards are no flush", "2h 5h 9h Kh", 0x000b7300},
        {"quads", "9h 9d 9c 9s", 0x07070000},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(evaluateCards(cardtext::cards(c.cards)), c.value) << std::hex << c.what;
    }
}

TEST(HandEvalTest, HandsOfMoreThanSevenCardsTakeTheirBestFiveCardSubset) {
    std::mt19937 rng(8);
    // Twelve cards already have 792 five-card subsets.
    for (int size : {8, 9, 12}) {
        for (int i = 0; i < 2'000; ++i) {
            const std::vector<int> cards = dealRandom(rng, size);
            ASSERT_EQ(evaluateCards(cards), reference::bestValue(cards)) << std::hex << "size " << size;
        }
    }
    // Beyond seven cards a flush and a full house can stand side by side.
    EXPECT_EQ(evaluateCards(cardtext::cards("2h 5h 7h 9h Jh Jd Jc 9s")), 0x06097000u);
}

TEST(HandEvalTest, HandValueCases) {
    // Many rows hold two candidate hands or spare cards that must not leak into the value. With 8
    // 8 4 4 3 3 K the kicker is the king, but with A A 9 9 5 5 2 it is a five from the third pair.
    // A wheel's digit is 3 for its five, not c for its ace, so it ranks below the six-high
    // straight at 4. A straight flush keeps its own top card even when a plain straight runs
    // higher.
    const ValueCase cases[] = {
        {"high card", "Ah Kd 9c 7s 3h", 0x000cb751},
        {"high card of seven", "Ah Qd 9c 7s 5h 3d 2c", 0x000ca753},
        {"one pair", "8h 8d Ac Ks 4h", 0x0106cb20},
        {"one pair of seven", "2h 2d Ac Ks 9h 7d 5c", 0x0100cb70},
        {"two pair", "8h 8d 4c 4s Kh", 0x02062b00},
        {"three pairs, the kicker above the third pair", "8h 8d 4c 4s 3h 3d Kc", 0x02062b00},
        {"three pairs, the third pair is the kicker", "Ah Ad 9c 9s 5h 5d 2c", 0x020c7300},
        {"trips", "7h 7d 7c Ks Qh 3d 2c", 0x0305ba00},
        {"wheel", "Ah 2d 3c 4s 5h", 0x04030000},
        {"wheel and a six make a six-high straight", "Ah 2d 3c 4s 5h 6d", 0x04040000},
        {"straight over trips", "5h 6d 7c 8s 9h 9d 9c", 0x04070000},
        {"broadway", "Th Jd Qc Ks Ah 2d 3c", 0x040c0000},
        {"seven hearts", "Ah Jh 9h 6h 4h 3h 2h", 0x050c9742},
        {"six-card flush", "Ah Kh 9h 7h 5h 2h", 0x050cb753},
        {"flush over a straight", "2h 5h 7h 9h Jh Td 8c", 0x05097530},
        {"flush beside trips", "Ah Ad Ac 2h 5h 9h Kh", 0x050cb730},
        {"full house", "9h 9d 9c 5s 5h 5d 2c", 0x06073000},
        {"kings full of sevens", "Kh Kd Kc 7h 7d", 0x060b5000},
        {"two trips", "Jh Jd Jc 4h 4d 4c As", 0x06092000},
        {"trips and two pairs", "Kh Kd Kc 7h 7d 2c 2s", 0x060b5000},
        {"quads with trips", "Qh Qd Qc Qs 3h 3d 3c", 0x070a1000},
        {"quads with a pair", "9h 9d 9c 9s Kh Kd 2c", 0x0707b000},
        {"quads with trips below the kicker", "5h 5d 5c 5s 3h 3d 3c", 0x07031000},
        {"low quads, ace kicker over a pair", "2h 2d 2c 2s Ah 7h 7d", 0x0700c000},
        {"straight flush beside a higher plain straight", "5h 6h 7h 8h 9h Td Jc", 0x08070000},
        {"spade straight flush beside a higher straight", "4s 5s 6s 7s 8s 9d Tc", 0x08060000},
        {"steel wheel", "Ah 2h 3h 4h 5h Kd Qc", 0x08030000},
        {"royal flush", "Ts Js Qs Ks As", 0x080c0000},
    };
    for (const ValueCase& c : cases) {
        const std::vector<int> cards = cardtext::cards(c.cards);
        EXPECT_EQ(evaluateCards(cards), c.value) << std::hex << c.what << " (" << c.cards << ")";
        // The reference is held to the same constants, since the exhaustive and random tests rely
        // on it.
        EXPECT_EQ(reference::bestValue(cards), c.value) << std::hex << "reference, " << c.what;
    }
}

TEST(HandEvalTest, ValueFields) {
    const std::uint32_t kingsFullOfSevens = evaluateCards(cardtext::cards("Kh Kd Kc 7h 7d"));
    EXPECT_EQ(handeval::handType(kingsFullOfSevens), handeval::FULL_HOUSE);
    EXPECT_EQ(handeval::handType(kingsFullOfSevens), 6);
    EXPECT_EQ(handeval::topCard(kingsFullOfSevens), 11);
    EXPECT_EQ(handeval::secondCard(kingsFullOfSevens), 5);

    // Written by hand, so the field readers are tested without the evaluator.
    const std::uint32_t v = 0x050c9742;
    EXPECT_EQ(handeval::handType(v), handeval::FLUSH);
    EXPECT_EQ(handeval::topCard(v), 12);
    EXPECT_EQ(handeval::secondCard(v), 9);
    EXPECT_EQ(handeval::thirdCard(v), 7);
    EXPECT_EQ(handeval::fourthCard(v), 4);
    EXPECT_EQ(handeval::fifthCard(v), 2);
    // Field 0 is shifted down by 16 bits and yields c; field 4 is not shifted and yields 2.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(handeval::cardField(v, i), (0xc9742 >> (16 - 4 * i)) & 0xf);

    const int significant[] = {5, 4, 3, 3, 1, 5, 2, 2, 1};
    // This form of std::equal takes its length from the first range, so only the nine listed
    // entries are compared.
    EXPECT_TRUE(std::equal(std::begin(significant), std::end(significant), std::begin(handeval::SIGNIFICANT_CARDS)));
}

// Index = suit * 13 + rank, as the evaluator reads it: ranks from the deuce, suits h d c s.
TEST(HandEvalTest, CardIndicesFollowRankAndSuit) {
    EXPECT_EQ(cardtext::card("2h"), 0);
    EXPECT_EQ(cardtext::card("Ah"), 12);
    EXPECT_EQ(cardtext::card("2d"), 13);
    EXPECT_EQ(cardtext::card("2s"), 39);
    EXPECT_EQ(cardtext::card("As"), 51);
    EXPECT_EQ(handeval::cardRank(51), 12);
    EXPECT_EQ(handeval::cardSuit(51), 3);
    // Rank comes first, then suit: with the arguments swapped this would be card 1, the three of
    // hearts.
    EXPECT_EQ(handeval::makeCard(0, 1), 13);

    // Aces 12, 25, 38, 51 with the deuce of hearts 0.
    EXPECT_EQ(evaluateCards({12, 25, 38, 51, 0}), 0x070c0000u);
    // 2h..6h are one suit, as are 2s..6s; 2d with 3h..6h is not.
    EXPECT_EQ(evaluateCards({0, 1, 2, 3, 4}), 0x08040000u);
    EXPECT_EQ(evaluateCards({39, 40, 41, 42, 43}), 0x08040000u);
    EXPECT_EQ(evaluateCards({13, 1, 2, 3, 4}), 0x04040000u);
}

}  // namespace
