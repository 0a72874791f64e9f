#include "profile/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    std::uint64_t value;
    const char* shortForm;
    const char* withCommas;
    std::uint64_t rounded;
};

void expectFormats(const FormatCase& c) {
    EXPECT_EQ(poker::formatBigNumber(c.value), c.shortForm) << c.value;
    EXPECT_EQ(poker::formatNumberWithCommas(c.value), c.withCommas) << c.value;
    EXPECT_EQ(poker::roundBigNumber(c.value), c.rounded) << c.value;
}

// The documented table of the three texts, row by row.
TEST(NumberFormat, DocumentedTable) {
    const FormatCase cases[] = {
        {0, "0", "0", 0},
        {9'999, "9999", "9,999", 9'999},
        {12'345, "12.3K", "12,345", 12'300},
        {99'999, "100.0K", "99,999", 100'000},
        {123'456, "0.12M", "123,456", 120'000},
        {999'999, "1.00M", "999,999", 1'000'000},
        {2'500'000, "2.5M", "2,500,000", 2'500'000},
        {999'999'999, "1000.0M", "999,999,999", 1'000'000'000},
        {1'500'000'000, "1.5B", "1,500,000,000", 1'500'000'000},
    };
    for (const auto& c : cases) expectFormats(c);
}

// Both sides of every range boundary, and the widest amounts.
TEST(NumberFormat, RangeBoundaries) {
    const FormatCase cases[] = {
        {1, "1", "1", 1},
        {999, "999", "999", 999},
        {1'000, "1000", "1,000", 1'000},
        {10'000, "10.0K", "10,000", 10'000},
        {99'949, "99.9K", "99,949", 99'900},
        {100'000, "0.10M", "100,000", 100'000},
        {1'000'000, "1.0M", "1,000,000", 1'000'000},
        {999'949'999, "999.9M", "999,949,999", 999'900'000},
        {1'000'000'000, "1.0B", "1,000,000,000", 1'000'000'000},
        {4'294'967'295, "4.3B", "4,294,967,295", 4'300'000'000},
        {4'294'967'296, "4.3B", "4,294,967,296", 4'300'000'000},
        {5'000'000'000, "5.0B", "5,000,000,000", 5'000'000'000},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073.7B", "18,446,744,073,709,551,615",
         18'446'744'073'700'000'000ULL},
    };
    for (const auto& c : cases) expectFormats(c);
}

// Amounts whose short form read back through a double lands just below the shown
// amount (32.3 x 1000 = 32299.99...); the rounding must give what the text shows.
TEST(NumberFormat, RoundingGivesTheShownAmountExactly) {
    const struct {
        std::uint64_t value;
        std::uint64_t rounded;
    } cases[] = {
        {32'300, 32'300},       {32'310, 32'300},       {64'100, 64'100},
        {4'100'000, 4'100'000}, {8'200'001, 8'200'000}, {32'300'000, 32'300'000},
        {128'200'000, 128'200'000},
    };
    for (const auto& c : cases) EXPECT_EQ(poker::roundBigNumber(c.value), c.rounded) << c.value;
}

// Every amount of the form "x.y" in the K and M ranges rounds to exactly x.y times
// the scale, and the rounded amount shows the same short text as the original.
TEST(NumberFormat, RoundedAmountShowsTheSameText) {
    for (std::uint64_t tenths = 100; tenths < 1000; ++tenths) {
        const std::uint64_t k = tenths * 100;
        EXPECT_EQ(poker::roundBigNumber(k + 37), k) << k;
    }
    for (std::uint64_t tenths = 10; tenths < 10000; ++tenths) {
        const std::uint64_t m = tenths * 100'000;
        EXPECT_EQ(poker::roundBigNumber(m + 4'321), m) << m;
        EXPECT_EQ(poker::formatBigNumber(poker::roundBigNumber(m + 4'321)), poker::formatBigNumber(m + 4'321));
    }
}

}  // namespace
