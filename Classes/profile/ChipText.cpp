/*
 * Converts chip amounts to decimal text and back, refusing text that is not a plain 64-bit number.
 */
#include "profile/ChipText.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace poker {

std::string chipsToText(std::uint64_t chips) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIu64, chips);
    return text;
}

std::optional<std::uint64_t> chipsFromText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, because unsigned overflow would wrap unnoticed: after
        // 1844674407370955161 a 5 still fits, a 6 does not.
        if (value > (max - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace poker
