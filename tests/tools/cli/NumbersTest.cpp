/*
 * Checks two functions that turn text into numbers, each with a table of texts and the optional it
 * must give back. A refused text gives an empty optional, so a refusal can't be mistaken for a
 * number that was read.
 */
#include "cli/Numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(NumbersTest, WholeNumbersAreDigitsOnlyInsideTheirRange) {
    struct Case {
        std::string text;
        unsigned long long min, max;
        std::optional<unsigned long long> expected;
    };
    // Both bounds belong to the range: for 2 to 9, the texts 2 and 9 are read while 1 and 10 are
    // refused.
    const Case cases[] = {
        {"7", 2, 9, 7},         {"2", 2, 9, 2},       {"9", 2, 9, 9},         {"1", 2, 9, std::nullopt},
        {"10", 2, 9, std::nullopt}, {"007", 0, 9, 7}, {"", 0, 9, std::nullopt}, {"-5", 0, 9, std::nullopt},
        {"+5", 0, 9, std::nullopt}, {" 5", 0, 9, std::nullopt}, {"5 ", 0, 9, std::nullopt},
        {"12x", 0, 100, std::nullopt}, {"1e3", 0, 10000, std::nullopt},
        {"18446744073709551615", 0, ~0ULL, ~0ULL},
        {"18446744073709551616", 0, ~0ULL, std::nullopt},  // past 64 bits
        {"1000000000001", 1, 1000000000000ULL, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::wholeNumber(c.text, c.min, c.max), c.expected) << "'" << c.text << "'";
    }
}

TEST(NumbersTest, DecimalNumbersAreWholeTextsFiniteAndInsideTheirRange) {
    struct Case {
        std::string text;
        std::optional<float> expected;  // in [0, 3600]
    };
    // Unlike a whole number, a decimal may have a space before it, but none after it.
    const Case cases[] = {
        {"1", 1.0f},          {"2.5", 2.5f},         {"0", 0.0f},          {"3600", 3600.0f},
        {"1e2", 100.0f},      {" 4", 4.0f},          {"3600.5", std::nullopt}, {"-1", std::nullopt},
        {"", std::nullopt},   {"4 ", std::nullopt},  {"abc", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1e40", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::decimalNumber(c.text, 0.0f, 3600.0f), c.expected) << "'" << c.text << "'";
    }
}

}  // namespace
