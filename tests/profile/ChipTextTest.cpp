/*
 * Checks that chip amounts survive conversion to decimal text and back, and that malformed text
 * yields no value.
 */
#include "profile/ChipText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(ChipText, RoundTripsEverySixtyFourBitAmount) {
    // Includes both sides of the 32-bit limit and the largest 64-bit amount.
    const std::uint64_t amounts[] = {0, 1, 50, 4'294'967'295ULL, 4'294'967'296ULL, 5'000'000'000ULL,
                                     std::numeric_limits<std::uint64_t>::max()};
    for (const auto amount : amounts) {
        EXPECT_EQ(poker::chipsFromText(poker::chipsToText(amount)), amount);
    }
    EXPECT_EQ(poker::chipsToText(5'000'000'000ULL), "5000000000");
}

TEST(ChipText, RefusesAnythingButDigits) {
    // 18446744073709551616 is one above the 64-bit maximum, so it must be refused, not wrapped to
    // 0.
    const char* texts[] = {"", "-1", "+1", " 1", "1 ", "1.0", "1e3", "0x10", "18446744073709551616",
                           "99999999999999999999999"};
    for (const char* text : texts) EXPECT_FALSE(poker::chipsFromText(text).has_value()) << text;
}

}  // namespace
