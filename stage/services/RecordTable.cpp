/*
 * Keeps one record table on a borrowed SQLite connection, building its SQL around a checked name.
 * The append and page statements are prepared on first use, kept in members and finalised by the
 * destructor, so each run must leave them reset and unbound for the next. An append inserts and
 * trims in one transaction, and a page walks ids downward from a bound the caller gives. Errors
 * travel as SQLite result codes, with SQLITE_DONE as success for both.
 */
#include "stage/services/RecordTable.h"

#include <sqlite3.h>

#include <climits>
#include <iterator>
#include <utility>

namespace stage {
namespace {

// The step passed as `rc` has already run when the body starts. Resetting ends the statement's
// hold on the database, and clearing drops the pointer to the caller's body text.
int finishStep(sqlite3_stmt* s, int rc) {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
}

std::int64_t single(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    std::int64_t out = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        out = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return out;
}

}  // namespace

bool RecordTable::validName(std::string_view name) {
    if (name.empty() || name.size() > 64 || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    // SQLite keeps its own tables under this prefix.
    return name.rfind("sqlite_", 0) != 0;
}

std::string RecordTable::schemaSql(std::string_view name) {
    return "CREATE TABLE " + std::string(name) +
           "(id INTEGER PRIMARY KEY, version INTEGER NOT NULL, flags INTEGER NOT NULL, body TEXT NOT NULL)";
}

// An empty answer means a good table only when `code` is still SQLITE_OK, so callers must check
// both.
std::string RecordTable::shapeProblem(sqlite3* db, const std::string& name, int& code) {
    // The columns of schemaSql, in order: name, declared type, not null, part of the key.
    struct Column {
        const char* name;
        const char* type;
        bool notNull;
        bool key;
    };
    static constexpr Column kColumns[] = {
        {"id", "INTEGER", false, true},
        {"version", "INTEGER", true, false},
        {"flags", "INTEGER", true, false},
        {"body", "TEXT", true, false},
    };
    code = SQLITE_OK;
    if (!validName(name)) return "table " + name + " with a name no record table has";
    sqlite3_stmt* s = nullptr;
    // cid, name, type, notnull, dflt_value, pk; the name is one validName allows.
    int rc = sqlite3_prepare_v2(db, ("PRAGMA table_info(" + name + ")").c_str(), -1, &s, nullptr);
    std::size_t n = 0;
    bool same = true;
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        // Set back to OK so the loop condition steps again; the loop then ends on SQLITE_DONE or
        // an error.
        rc = SQLITE_OK;
        const auto text = [s](int c) {
            const unsigned char* t = sqlite3_column_text(s, c);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        // Extra columns are counted but not compared, which keeps the index inside kColumns. A
        // missing table yields no rows, so n stays 0 and fails the count check below.
        if (n >= std::size(kColumns)) {
            same = false;
            ++n;
            continue;
        }
        const Column& want = kColumns[n++];
        same = same && sqlite3_stricmp(text(1).c_str(), want.name) == 0 && sqlite3_stricmp(text(2).c_str(), want.type) == 0 &&
               (sqlite3_column_int(s, 3) != 0) == want.notNull && (sqlite3_column_int(s, 5) != 0) == want.key;
    }
    sqlite3_finalize(s);
    // A failed prepare also lands here, since its code is not SQLITE_DONE.
    if (rc != SQLITE_DONE) {
        code = rc;
        return {};
    }
    if (!same || n != std::size(kColumns)) return "table " + name + " with other columns";
    return {};
}

RecordTable::RecordTable(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {}

RecordTable::~RecordTable() {
    sqlite3_finalize(insert_);
    sqlite3_finalize(trim_);
    sqlite3_finalize(page_);
}

int RecordTable::prepare(sqlite3_stmt*& statement, const std::string& sql) {
    // An existing statement is reused and `sql` ignored, so each member must always be given the
    // same text.
    if (statement) return SQLITE_OK;
    return sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
}

int RecordTable::create() {
    // sizeof counts the closing NUL, hence the - 1: the 13 characters of the prefix are cut and
    // the rest follows IF NOT EXISTS.
    const std::string sql = "CREATE TABLE IF NOT EXISTS " + schemaSql(name_).substr(sizeof "CREATE TABLE " - 1);
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

int RecordTable::append(int version, std::int64_t flags, std::string_view body, std::size_t keep, std::int64_t& id) {
    if (body.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    int rc = prepare(insert_, "INSERT INTO " + name_ + "(version, flags, body) VALUES(?1, ?2, ?3)");
    // Everything but the newest `keep`: the rows at or below the keep-th highest id.
    if (rc == SQLITE_OK) rc = prepare(trim_, "DELETE FROM " + name_ + " WHERE id <= ?1 - ?2");
    if (rc != SQLITE_OK) return rc;
    // IMMEDIATE takes the write lock now, so a busy database fails here before anything needs
    // rolling back.
    if ((rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
    sqlite3_bind_int(insert_, 1, version);
    sqlite3_bind_int64(insert_, 2, flags);
    // A null pointer would bind NULL and break NOT NULL, so an empty view without data binds "".
    sqlite3_bind_text(insert_, 3, body.data() ? body.data() : "", static_cast<int>(body.size()), SQLITE_STATIC);
    rc = finishStep(insert_, sqlite3_step(insert_));
    const std::int64_t newId = sqlite3_last_insert_rowid(db_);
    if (rc == SQLITE_DONE) {
        // Ids only grow (rows are appended and the oldest dropped), so the newest `keep`
        // are the ids above newId - keep.
        sqlite3_bind_int64(trim_, 1, newId);
        // With newId 12 and keep 5, ids up to 7 go and 8 to 12 stay.
        sqlite3_bind_int64(trim_, 2, static_cast<std::int64_t>(keep));
        rc = finishStep(trim_, sqlite3_step(trim_));
    }
    if (rc == SQLITE_DONE) {
        const int commit = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (commit != SQLITE_OK) rc = commit;
    }
    if (rc != SQLITE_DONE) {
        // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }
    id = newId;
    return rc;
}

int RecordTable::page(std::int64_t beforeId, std::int64_t flags, std::size_t limit, std::vector<StoredRecord>& out) {
    // With flags 6, a filter of 2 matches but 5 does not (6 & 5 is 4); a filter of 0 matches every
    // row.
    int rc = prepare(page_, "SELECT id, version, flags, body FROM " + name_ +
                                " WHERE id < ?1 AND (flags & ?2) = ?2 ORDER BY id DESC LIMIT ?3");
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_int64(page_, 1, beforeId);
    sqlite3_bind_int64(page_, 2, flags);
    sqlite3_bind_int64(page_, 3, static_cast<std::int64_t>(limit));
    // Rows are added to whatever `out` holds, and those read before an error stay there.
    while ((rc = sqlite3_step(page_)) == SQLITE_ROW) {
        StoredRecord r;
        r.id = sqlite3_column_int64(page_, 0);
        r.version = sqlite3_column_int(page_, 1);
        r.flags = sqlite3_column_int64(page_, 2);
        const auto* text = static_cast<const char*>(sqlite3_column_blob(page_, 3));
        // The blob pointer is null for an empty body, which leaves `r.body` empty; the explicit
        // length keeps any embedded NUL.
        if (text) r.body.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(page_, 3)));
        out.push_back(std::move(r));
    }
    return finishStep(page_, rc);
}

std::int64_t RecordTable::count() { return single(db_, "SELECT count(*) FROM " + name_); }

// max(id) is NULL on an empty table; coalesce makes it 0, distinct from the -1 of a failed read.
std::int64_t RecordTable::lastId() { return single(db_, "SELECT coalesce(max(id), 0) FROM " + name_); }

}  // namespace stage
