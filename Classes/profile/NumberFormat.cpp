#include "profile/NumberFormat.h"

#include <array>
#include <cinttypes>
#include <cstdio>

namespace poker {
namespace {

// One range of the short form: from `low` up to the next range's low.
struct ShortFormRange {
    std::uint64_t low;
    const char* format;    // printf format of the scaled value, suffix included
    std::uint64_t scale;   // divisor of the value
    int decimals;          // decimals the format shows
};

constexpr std::array<ShortFormRange, 4> SHORT_FORM_RANGES{{
    {10'000, "%.1fK", 1'000, 1},
    {100'000, "%.2fM", 1'000'000, 2},
    {1'000'000, "%.1fM", 1'000'000, 1},
    {1'000'000'000, "%.1fB", 1'000'000'000, 1},
}};

// The range `value` falls in, or null below the first one (plain digits).
const ShortFormRange* rangeOf(std::uint64_t value) {
    const ShortFormRange* found = nullptr;
    for (const auto& range : SHORT_FORM_RANGES) {
        if (value >= range.low) found = &range;
    }
    return found;
}

std::string digits(std::uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIu64, value);
    return text;
}

}  // namespace

std::string formatBigNumber(std::uint64_t value) {
    const ShortFormRange* range = rangeOf(value);
    if (!range) return digits(value);
    char text[64];
    std::snprintf(text, sizeof text, range->format,
                  static_cast<double>(value) / static_cast<double>(range->scale));
    return text;
}

std::string formatNumberWithCommas(std::uint64_t value) {
    const std::string plain = digits(value);
    std::string out;
    out.reserve(plain.size() + plain.size() / 3);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0) out += ',';
        out += plain[i];
    }
    return out;
}

std::uint64_t roundBigNumber(std::uint64_t value) {
    const ShortFormRange* range = rangeOf(value);
    if (!range) return value;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", range->decimals,
                  static_cast<double>(value) / static_cast<double>(range->scale));
    // The shown digits without the point count units of scale / 10^decimals.
    std::uint64_t shown = 0;
    for (const char* c = text; *c; ++c) {
        if (*c >= '0' && *c <= '9') shown = shown * 10 + static_cast<std::uint64_t>(*c - '0');
    }
    std::uint64_t unit = range->scale;
    for (int i = 0; i < range->decimals; ++i) unit /= 10;
    return shown * unit;
}

}  // namespace poker
