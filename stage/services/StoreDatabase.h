#pragma once
// One SQLite connection on the store's file, for Store: opening it for writing or only for
// reading, the checks that tell a broken file (moved aside by Store) from one that merely
// cannot be written, and the statements of the key-value table. Not thread-safe: Store
// guards it with its mutex.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace stage {

// A value of a kind no getter reads (an SQL NULL or a blob, written by someone else).
struct OtherValue {};
// A value as stored: booleans travel as integers.
using StoredValue = std::variant<OtherValue, std::int64_t, double, std::string>;

class StoreDatabase {
public:
    enum class Outcome {
        Open,    // the database is usable
        Broken,  // the file is not a database of ours: no header, damaged, another schema
        Failed,  // it could not be opened this way; says nothing about the file's contents
    };
    struct Result {
        std::unique_ptr<StoreDatabase> database;
        Outcome outcome = Outcome::Failed;
        int code = 0;
        std::string message;  // what is wrong, for a log line
        bool madeTable = false;  // Open: the file had no key-value table, an empty one was made
    };

    // Opens (creating when needed) `path` for writing; Failed when it can only be read.
    static Result openForWriting(const std::string& path);
    // Opens an existing `path` for reading only.
    static Result openForReading(const std::string& path);
    // Why an existing file cannot be an SQLite database, or empty when it may be one.
    static std::string headerProblem(const std::string& path);

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // SQLITE_ROW with `out` set, SQLITE_DONE when the key is absent, or an error code.
    int get(std::string_view key, StoredValue& out);
    // SQLITE_DONE once committed, or an error code (the key keeps its stored value).
    int set(std::string_view key, const StoredValue& value);
    int remove(std::string_view key);
    // Copies the write-ahead log into the main file and empties it.
    int checkpoint();
    // The connection's last error message.
    std::string lastError() const;
    // The connection, for the record tables beside the key-value table (RecordTable).
    sqlite3* connection() const { return db_; }

private:
    StoreDatabase() = default;

    static Result openReadOnly(const std::string& name, bool uri);
    Result finish(Outcome outcome, int code, std::string message);
    // SQLITE_OK when sound; SQLITE_CORRUPT with `reason` when broken; else the error
    // that kept the check from running.
    int check(std::string& reason, bool& hasTable);
    int exec(const char* sql);
    int setUp(bool hasTable);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace stage
