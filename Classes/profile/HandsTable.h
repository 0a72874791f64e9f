#pragma once
// The game's hand history in the store: the record table "hands" beside the key-value
// table, in the same file, one row per hand (its number, the version of its form, whether
// the human played it, the hand's document). The newest kKept hands are kept. The store's
// fault rules apply (see stage::Store): a file that cannot be written keeps the hands of
// this run in memory.
//
// Borrows the store, which must outlive it. Thread-safe as the store is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/services/Store.h"

namespace poker {

class HandsTable {
public:
    static constexpr const char* kTable = "hands";
    static constexpr std::size_t kKept = 10000;

    // Declares the table, so the store makes it whenever it opens a file it writes.
    explicit HandsTable(stage::Store& store);

    // The new hand's number (increasing across runs), or 0 when it could not be kept.
    std::int64_t append(int version, bool humanPlayed, const std::string& document);
    // Hands numbered below `beforeNumber`, newest first, at most `limit`; only those the
    // human played when `humanPlayedOnly`.
    std::vector<stage::StoredRecord> page(std::int64_t beforeNumber, bool humanPlayedOnly, std::size_t limit) const;
    std::int64_t count() const;

private:
    static constexpr std::int64_t kHumanPlayed = 1;

    stage::Store& store_;
};

}  // namespace poker
