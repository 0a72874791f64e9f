/*
 * Converts a UTC timestamp to Eastern wall-clock text by integer calendar arithmetic, without
 * asking the system for time zones. It finds the year, computes that year's two clock changes as
 * UTC instants, picks the offset and splits the shifted time into date and time of day.
 */
#include "table/EasternTime.h"

#include <cstdio>

namespace poker {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr int kStandardOffsetHours = -5;

// Days since 1970-01-01 of a civil date (proleptic Gregorian), after H. Hinnant.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// The day of the `n`-th Sunday (1-based) of a month, in days since the epoch.
std::int64_t nthSunday(std::int64_t year, unsigned month, int n) {
    const std::int64_t first = daysFromCivil(year, month, 1);
    const std::int64_t weekday = ((first % 7) + 11) % 7;  // 1970-01-01 was a Thursday; 0 = Sunday
    // For March 2024 the 1st is a Friday, weekday 5, so the first Sunday is 2 days on and the
    // second is the 10th.
    return first + (7 - weekday) % 7 + 7 * (n - 1);
}

// Plain division would put -1 second into day 0; it belongs to day -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string easternTimeText(std::int64_t t) {
    std::int64_t year;
    unsigned month, day;
    // Standard time is enough to find the year, because daylight saving is not in force around New
    // Year.
    civilFromDays(floorDiv(t + kStandardOffsetHours * kHour, kDay), year, month, day);
    // Both changes happen at 2:00 local time: 7:00 and 6:00 UTC.
    const std::int64_t summerStarts = nthSunday(year, 3, 2) * kDay + 7 * kHour;
    const std::int64_t summerEnds = nthSunday(year, 11, 1) * kDay + 6 * kHour;
    const bool summer = t >= summerStarts && t < summerEnds;
    const std::int64_t local = t + (kStandardOffsetHours + (summer ? 1 : 0)) * kHour;
    const std::int64_t days = floorDiv(local, kDay);
    const std::int64_t secs = local - days * kDay;
    civilFromDays(days, year, month, day);
    char out[40];
    std::snprintf(out, sizeof out, "%04lld/%02u/%02u %02lld:%02lld:%02lld", static_cast<long long>(year), month, day,
                  static_cast<long long>(secs / kHour), static_cast<long long>(secs % kHour / 60),
                  static_cast<long long>(secs % 60));
    return out;
}

}  // namespace poker
