/*
 * Fetches the newest stored hands as one page, passes them to the writer in a single call and
 * turns the outcome into counts and a message.
 */
#include "table/HandHistoryExport.h"

#include "table/HandHistoryWriter.h"

namespace poker {

HandExport exportHandHistory(const HandHistory& history, const std::string& path, std::size_t last) {
    HandExport out;
    const HandHistory::Page hands = history.newest(last);
    out.unreadable = hands.unreadable;
    std::string error;
    // out.unreadable is already set here, so a failed write still reports it, while hands stays 0.
    if (!writeHandHistoryFile(path, hands.hands, error)) {
        out.message = error;
        return out;
    }
    out.written = true;
    out.hands = static_cast<long long>(hands.hands.size());
    out.message = "wrote " + std::to_string(out.hands) + (out.hands == 1 ? " hand" : " hands") + " to " + path;
    if (out.unreadable)
        out.message += "; " + std::to_string(out.unreadable) +
                       (out.unreadable == 1 ? " stored hand could not be read" : " stored hands could not be read");
    return out;
}

}  // namespace poker
