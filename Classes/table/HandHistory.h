#pragma once
// The hands kept: each record a HandRecordBuilder hands over is written to the hands table
// (one transaction, as the hand ends) and read back a page at a time, newest first.
//
// A stored hand that cannot be read back (a damaged document, a version this build does
// not know) is skipped with one log line and counted in the page that met it.
//
// Borrows the table, which must outlive it. Main thread only.

#include <cstddef>
#include <vector>

#include "profile/HandsTable.h"
#include "table/HandRecord.h"
#include "table/HandRecordBuilder.h"

namespace poker {

class HandHistory {
public:
    explicit HandHistory(HandsTable& table);

    // Writes `record`; its number, or 0 when it could not be kept.
    long long store(const HandRecord& record);
    // A sink for a HandRecordBuilder that stores every record.
    HandRecordBuilder::Sink sink();

    struct Page {
        std::vector<HandRecord> hands;  // newest first, each with its number
        int unreadable = 0;             // stored hands of the page skipped
        long long nextBefore = 0;       // where the next page starts; 0 when there is none
    };
    // Up to `limit` hands numbered below `beforeNumber` (0: from the newest).
    Page page(long long beforeNumber, bool humanPlayedOnly, std::size_t limit) const;
    // The newest `last` hands (all of them when 0), oldest first, as an export writes them.
    Page newest(std::size_t last) const;
    long long count() const;

private:
    HandsTable& table_;
};

}  // namespace poker
