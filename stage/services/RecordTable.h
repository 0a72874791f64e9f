#pragma once
// A table of records beside the store's key-value table, in the same SQLite file: rows of
// (id, version, flags, body) appended one at a time, the newest kept, read newest first a
// page at a time. The body is the owner's text (a hand of the game's history, as JSON);
// `version` is the owner's format of it; `flags` are bits the owner filters on.
//
// The SQL of one table on a connection Store holds, for Store: not thread-safe (Store
// guards it with its mutex); the connection is borrowed and must outlive this object.
// A table's name goes into the SQL text, so only names of lower-case letters, digits and
// '_' (not first a digit) are taken.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace stage {

struct StoredRecord {
    std::int64_t id = 0;  // increases with every append, never reused while rows remain
    int version = 0;
    std::int64_t flags = 0;
    std::string body;
};

class RecordTable {
public:
    // Whether `name` is a name a record table may have.
    static bool validName(std::string_view name);
    // The statement that makes the table, exactly as SQLite keeps it in its schema.
    static std::string schemaSql(std::string_view name);
    // Why the table `name` of the open connection `db` is not a record table of ours (by
    // its columns, as SQLite reports them), or empty when it is; `code` is set to the
    // error when the columns cannot be read.
    static std::string shapeProblem(sqlite3* db, const std::string& name, int& code);

    RecordTable(sqlite3* db, std::string name);
    ~RecordTable();
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    // Makes the table unless it is there; an SQLite result code.
    int create();
    // Appends one record and drops all but the newest `keep`, in one transaction; `id` is
    // set to the new record's id. SQLITE_DONE once committed, else an error code (nothing
    // changed).
    int append(int version, std::int64_t flags, std::string_view body, std::size_t keep, std::int64_t& id);
    // Records with an id below `beforeId` whose flags hold every bit of `flags`, newest
    // first, at most `limit`. SQLITE_DONE when read, else an error code.
    int page(std::int64_t beforeId, std::int64_t flags, std::size_t limit, std::vector<StoredRecord>& out);
    // The number of records, or -1 when it cannot be read (no table in a file only read).
    std::int64_t count();
    // The highest id, 0 with no record, -1 when it cannot be read.
    std::int64_t lastId();

private:
    int prepare(sqlite3_stmt*& statement, const std::string& sql);

    sqlite3* db_;
    std::string name_;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* trim_ = nullptr;
    sqlite3_stmt* page_ = nullptr;
};

}  // namespace stage
