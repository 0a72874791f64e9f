// Store's record tables (declared in Store.h), apart from its key-value code.
#include <sqlite3.h>

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/services/Store.h"

namespace stage {

// Returns true even when the table could not be made in the file: the store then stops writing,
// and records of the declared name go to memory.
bool Store::declareRecordTable(std::string_view table) {
    if (!RecordTable::validName(table)) {
        log("store: \"%.*s\" cannot name a record table", static_cast<int>(table.size()), table.data());
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // A name declared before changes nothing, so repeating a declaration is harmless.
    if (!declaredTables_.emplace(table).second) return true;
    createRecordTablesLocked();
    return true;
}

// Goes through every declared name, not just the newest, so the same call serves a new declaration
// and a newly opened file.
void Store::createRecordTablesLocked() {
    if (mode_ != Mode::Writable) return;
    for (const std::string& name : declaredTables_) {
        RecordTable* t = recordTableLocked(name);
        const int rc = t ? t->create() : SQLITE_MISUSE;
        if (rc == SQLITE_OK) continue;
        log("store: cannot make the table %s in %s (%s); changes will not be kept from now on", name.c_str(),
            path_.c_str(), database_->lastError().c_str());
        // Set before returning, so the names left in the loop are not tried and later appends go
        // straight to memory.
        mode_ = Mode::ReadOnly;
        return;
    }
}

// The map owns each table through a pointer, so the address returned stays valid as further tables
// are added.
RecordTable* Store::recordTableLocked(const std::string& table) const {
    if (!database_) return nullptr;
    auto it = recordTables_.find(table);
    if (it == recordTables_.end())
        it = recordTables_.emplace(table, std::make_unique<RecordTable>(database_->connection(), table)).first;
    return it->second.get();
}

// Memory is asked first because its ids continue the file's: with 41 last in the file, the first
// record in memory gets 42 and the next 43. An empty table gives 0, so ids start at 1.
std::int64_t Store::lastRecordIdLocked(const std::string& table) const {
    if (auto m = memoryRecords_.find(table); m != memoryRecords_.end() && !m->second.empty())
        return m->second.back().id;
    RecordTable* t = recordTableLocked(table);
    return t ? std::max<std::int64_t>(t->lastId(), 0) : 0;
}

std::int64_t Store::appendRecord(std::string_view table, int version, std::int64_t flags, std::string_view body,
                                 std::size_t keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string name(table);
    if (!declaredTables_.count(name)) {
        log("store: no record table %s was declared", name.c_str());
        return 0;
    }
    if (mode_ == Mode::Writable) {
        std::int64_t id = 0;
        const int rc = recordTableLocked(name)->append(version, flags, body, keep, id);
        if (rc == SQLITE_DONE) return id;
        // The fault lies in this one record, so the store stays writable.
        if (rc == SQLITE_TOOBIG) {
            log("store: cannot write a record of %zu bytes to %s (%s)", body.size(), name.c_str(), sqlite3_errstr(rc));
            return 0;
        }
        log("store: cannot write a record to %s in %s (%s); changes will not be kept from now on", name.c_str(),
            path_.c_str(), sqlite3_errstr(rc));
        // No return here: the record that failed to reach the file is kept in memory below, and
        // the caller still gets an id.
        mode_ = Mode::ReadOnly;
    }
    StoredRecord r;
    r.id = lastRecordIdLocked(name) + 1;
    r.version = version;
    r.flags = flags;
    r.body = std::string(body);
    std::vector<StoredRecord>& kept = memoryRecords_[name];
    kept.push_back(std::move(r));
    // Drops the oldest from the front; only records in memory count towards `keep`, and the file's
    // stay as they are.
    if (kept.size() > keep) kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(keep));
    return kept.back().id;
}

std::vector<StoredRecord> Store::records(std::string_view table, std::int64_t beforeId, std::int64_t flags,
                                         std::size_t limit) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string name(table);
    std::vector<StoredRecord> out;
    // The records kept in memory are newer than any in the file.
    if (auto m = memoryRecords_.find(name); m != memoryRecords_.end()) {
        // Walks from the back for newest first. A record must hold every bit asked for: flags 5
        // accepts 7 but not 4, and 0 accepts all.
        for (auto it = m->second.rbegin(); it != m->second.rend() && out.size() < limit; ++it)
            if (it->id < beforeId && (it->flags & flags) == flags) out.push_back(*it);
    }
    if (out.size() >= limit || !declaredTables_.count(name)) return out;
    if (RecordTable* t = recordTableLocked(name)) {
        // The file fills only what memory left open: with a limit of 50 and 8 found, it is asked
        // for 42. The check above keeps this subtraction above zero.
        const int rc = t->page(beforeId, flags, limit - out.size(), out);
        // A file only read may hold no such table yet: it simply has no records.
        if (rc != SQLITE_DONE && mode_ == Mode::Writable)
            log("store: cannot read %s in %s (%s)", name.c_str(), path_.c_str(), sqlite3_errstr(rc));
    }
    return out;
}

// Adds both places, as no record in memory is also in the file; a negative count from the table
// adds nothing.
std::int64_t Store::recordCount(std::string_view table) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string name(table);
    std::int64_t n = 0;
    if (auto m = memoryRecords_.find(name); m != memoryRecords_.end()) n += static_cast<std::int64_t>(m->second.size());
    if (RecordTable* t = declaredTables_.count(name) ? recordTableLocked(name) : nullptr)
        n += std::max<std::int64_t>(t->count(), 0);
    return n;
}

}  // namespace stage
