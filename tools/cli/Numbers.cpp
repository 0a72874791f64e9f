/*
 * Lets the C library parse the text, then refuses whatever it left over, overflowed or put outside
 * the caller's range.
 */
#include "cli/Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace cli {

std::optional<unsigned long long> wholeNumber(const std::string& text, unsigned long long min, unsigned long long max) {
    // strtoull itself would accept leading spaces and a sign, and turn "-1" into the largest
    // value, so only digits get through to it.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<float> decimalNumber(const std::string& text, float min, float max) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace cli
