#pragma once
// The numbers the programs' options take, read strictly: the whole text or nothing.

#include <optional>
#include <string>

namespace cli {

// Decimal digits only (no sign, no spaces) making a number in [min, max].
std::optional<unsigned long long> wholeNumber(const std::string& text, unsigned long long min, unsigned long long max);

// A decimal number as strtof reads it ("2.5", "1e2"), the whole text, finite and in
// [min, max]; leading spaces are allowed, as strtof allows them.
std::optional<float> decimalNumber(const std::string& text, float min, float max);

}  // namespace cli
