/*
 * Walks all 133,784,560 seven-card sets and compares two ways of valuing them, then checks the
 * totals per hand type and the number of distinct values. Indices rise from loop to loop, so a set
 * comes up once, not in each of its orders. Partial hands are kept at every depth and reused by
 * the loops inside.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "handeval/handeval.h"

namespace {

using handeval::PartialHand;

// Every seven-card hand, valued both from its set and by completing a six-card partial hand.
TEST(HandEvalSlowTest, EverySevenCardHand) {
    const std::array<std::int64_t, handeval::NUM_HAND_TYPES> expected = {
        23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020, 4'047'644, 3'473'184, 224'848, 41'584};
    std::array<std::int64_t, handeval::NUM_HAND_TYPES> counts{};
    // One flag per possible value. The type starts at bit 24 and is at most 8, so values stay
    // below 9 << 24, which is under 1 << 28.
    std::vector<bool> seen(std::size_t{1} << 28);
    std::int64_t disagreements = 0;
    for (int a = 0; a < 52; ++a) {
        const PartialHand p1 = PartialHand().plus(a);
        for (int b = a + 1; b < 52; ++b) {
            const PartialHand p2 = p1.plus(b);
            for (int c = b + 1; c < 52; ++c) {
                const PartialHand p3 = p2.plus(c);
                for (int d = c + 1; d < 52; ++d) {
                    const PartialHand p4 = p3.plus(d);
                    for (int e = d + 1; e < 52; ++e) {
                        const PartialHand p5 = p4.plus(e);
                        for (int f = e + 1; f < 52; ++f) {
                            const PartialHand p6 = p5.plus(f);
                            for (int g = f + 1; g < 52; ++g) {
                                // p6 serves every g and must not be changed by valueWith.
                                const std::uint32_t v = p6.valueWith(g);
                                const StdDeck_CardMask all = p6.cards() | handeval::cardMask(g);
                                // Counted, not asserted, so a broad disagreement ends in one
                                // number instead of millions of messages.
                                if (v != handeval::evaluate(all, 7)) ++disagreements;
                                const int type = handeval::handType(v);
                                // Must precede the next two lines, which use the type and the
                                // value as indices.
                                ASSERT_LT(type, handeval::NUM_HAND_TYPES);
                                ++counts[type];
                                seen[v] = true;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(disagreements, 0);
    std::int64_t distinct = 0;
    for (bool s : seen) distinct += s;
    // Seven cards reach 4,824 of the 7,462 classes of five-card hands.
    EXPECT_EQ(distinct, 4824);
}

}  // namespace
