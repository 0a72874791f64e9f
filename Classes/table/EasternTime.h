#pragma once
// The wall-clock time hand-history files give: US Eastern time, with daylight saving time
// as the US has kept it since 2007 (from the second Sunday of March, 2:00, to the first
// Sunday of November, 2:00), whatever the machine's own time zone.

#include <cstdint>
#include <string>

namespace poker {

// "YYYY/MM/DD HH:MM:SS" in Eastern time for `secondsSinceEpoch`.
std::string easternTimeText(std::int64_t secondsSinceEpoch);

}  // namespace poker
