/*
 * Ties the generic record table to hands: each row carries a mark telling whether the human played
 * it.
 */
#include "profile/HandsTable.h"

namespace poker {

HandsTable::HandsTable(stage::Store& store) : store_(store) { store_.declareRecordTable(kTable); }

std::int64_t HandsTable::append(int version, bool humanPlayed, const std::string& document) {
    return store_.appendRecord(kTable, version, humanPlayed ? kHumanPlayed : 0, document, kKept);
}

std::vector<stage::StoredRecord> HandsTable::page(std::int64_t beforeNumber, bool humanPlayedOnly,
                                                  std::size_t limit) const {
    // A filter of 0 asks for every hand, kHumanPlayed for marked ones.
    return store_.records(kTable, beforeNumber, humanPlayedOnly ? kHumanPlayed : 0, limit);
}

std::int64_t HandsTable::count() const { return store_.recordCount(kTable); }

}  // namespace poker
