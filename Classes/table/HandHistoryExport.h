#pragma once
// The export of the kept hands to a file in the trackers' text format, for the "Export"
// of the hands dialog and the command line: the newest hands (all, or the last N), oldest
// first, written whole or not at all.

#include <cstddef>
#include <string>

#include "table/HandHistory.h"

namespace poker {

struct HandExport {
    bool written = false;
    long long hands = 0;       // hands written
    int unreadable = 0;        // stored hands that could not be read and were left out
    std::string message;       // for the player: what was written where, or why not
};

// `last` 0 exports every kept hand.
HandExport exportHandHistory(const HandHistory& history, const std::string& path, std::size_t last);

}  // namespace poker
