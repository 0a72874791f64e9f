#pragma once
// Short and full texts of chip amounts, as seats, pots, buttons and dialogs show them.

#include <cstdint>
#include <string>

namespace poker {

// The short form: "9999", "12.3K", "0.12M", "2.5M", "1.5B".
std::string formatBigNumber(std::uint64_t value);

// The full number with "," between groups of three digits: "1,500,000".
std::string formatNumberWithCommas(std::uint64_t value);

// `value` rounded to the precision its short form shows (12,345 -> 12,300); values
// below 10,000 come back unchanged.
//
// Unlike a read-back through a double, the amount is rebuilt from the digits of the
// short form itself, so it is exact (32,300 stays 32,300, not 32,299) and always agrees
// with the text formatBigNumber shows, also for amounts beyond 2^53.
std::uint64_t roundBigNumber(std::uint64_t value);

}  // namespace poker
