#pragma once
// Hands in the text format hand-history trackers and replayers read (the one a large
// poker site's clients write, recognised by its first line "PokerStars Hand #..."): play
// money, the human as the hero, one hand after another with blank lines between.
//
// Where it departs from what a reader of that format might assume:
//   - A hand cut off (the table was left) is written as far as it went, then a line
//     "Hand cancelled" and a summary whose total is the chips put in and not returned;
//     nobody collects, and the seats still in the hand have no result in the summary.
//   - A name is written as it is (UTF-8), except that ':', '[' and ']' and control
//     characters become '_', an empty name becomes "Seat N", and a name already taken at
//     the table gets "_2", "_3"... so that every line names one seat.
//   - Hand numbers are the game's own plus kHandNumberBase; the time is US Eastern.

#include <string>
#include <vector>

#include "table/HandRecord.h"

namespace poker {

inline constexpr long long kHandNumberBase = 1000000000;
inline constexpr const char* kHistoryTableName = "Nine Seats 1";

// One hand's text, every line ending in '\n'.
std::string handHistoryText(const HandRecord& hand);
// The hands one after another, two blank lines between.
std::string handHistoryText(const std::vector<HandRecord>& hands);
// Writes the hands to `path` through a temporary file beside it, renamed into place, so a
// failure leaves no file and no half file; false with `error` saying why.
bool writeHandHistoryFile(const std::string& path, const std::vector<HandRecord>& hands, std::string& error);
// "Ah", "Td": a card index (0..51) as the format writes it; "??" for anything else.
std::string historyCardText(int card);
// The names the text gives the hand's seats, in seat order (see above).
std::vector<std::string> historySeatNames(const HandRecord& hand);

}  // namespace poker
