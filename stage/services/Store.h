#pragma once
// The engine's persistent key-value store: booleans, 64-bit integers, doubles and texts
// by key, in one SQLite database file in the program's data directory.
//
// What a reader might not assume:
//   - While the store keeps changes, every set is a committed, synchronous write: once a
//     setter returns the value survives the process being killed. `flush` only
//     checkpoints the write-ahead log into the main file; it is not needed for durability.
//   - Only a file that is really broken (no SQLite header, damage found by the integrity
//     check, any schema but ours) is renamed aside to "<file>.broken-<time>" (never
//     deleted), logged, and replaced by a fresh database.
//   - A sound file that cannot be written (read-only file or folder, full disk or a file
//     size limit, a side file in the way, a lock held by another process) is read as it
//     is and never changed: one log line says so, and from then on changes live in
//     memory, where the getters see them. The same happens when a write fails later in
//     the run; after that no write is tried again. With no file at all the store lives in
//     memory. Nothing is reported to the callers of get/set.
//   - One process at a time writes a file: the store claims it at open, before any write,
//     with a lock held until the store closes or moves to another file (see StoreLock;
//     the side file "<file>.lock" lies beside the database while it is held). A second
//     running copy of the program finds the claim taken and reads the file as above, with
//     one log line; its setters never wait on the file. Stores of one process share the
//     claim, so re-opening a file, or a second Store on it, stays writable.
//   - Record tables (see RecordTable) sit beside the key-value table: declared by name,
//     made when the store opens a file it writes, and appended to one committed
//     transaction at a time. While the store does not keep changes, appended records live
//     in memory, after the file's own, for the rest of the run.
//   - A getter returns the default when the key is absent or holds a value of another
//     kind (see each getter). Keys and values are bound parameters, never SQL text.
//
// Thread-safe: one mutex guards the connection, so any thread may call it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <set>
#include <string_view>
#include <vector>

#include "stage/services/RecordTable.h"
#include "stage/services/StoreDatabase.h"
#include "stage/services/StoreLock.h"

namespace stage {

class Store {
public:
    // A store in memory; `open` or `openForApp` moves it onto a file.
    Store();
    // A store on the database file at `path` (see `open`).
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The process-wide store, in memory until the program opens it on its file. It is one
    // object for the whole run: `open` and `openForApp` re-point it, so references to it
    // stay valid.
    static Store& shared();

    // The store file of the application named `app`: "<app>.db" in
    // DataDirectory::forApp(app); empty when there is no data directory.
    static std::string pathForApp(std::string_view app);

    // Closes the current database and opens the one at `path`, creating the file and its
    // directory as needed and moving a broken file aside. Returns true when changes will
    // be kept in that file; false when the store reads the file without changing it (it
    // cannot be written, or another running copy of the program writes it), or fell back
    // to memory.
    bool open(const std::string& path);
    // open(pathForApp(app)); memory (and false) when there is no data directory.
    bool openForApp(std::string_view app);
    // Closes the current database; the store continues, empty, in memory.
    void openInMemory();

    // The file in use; empty while in memory.
    std::string path() const;
    bool isInMemory() const;
    // On a file that is only read: changes are kept in memory for the rest of the run.
    bool isReadOnly() const;

    // A stored integer reads as a bool (non-zero is true); anything else gives `fallback`.
    bool getBool(std::string_view key, bool fallback) const;
    // A stored integer, or a stored double that is a whole number within 64 bits;
    // anything else gives `fallback`.
    std::int64_t getInteger(std::string_view key, std::int64_t fallback) const;
    // A stored double or integer; anything else gives `fallback`.
    double getDouble(std::string_view key, double fallback) const;
    // A stored text, byte for byte; anything else gives `fallback`.
    std::string getText(std::string_view key, std::string_view fallback = {}) const;

    bool contains(std::string_view key) const;

    // Each returns true once the value is held: committed to the file, or in memory
    // while the store does not keep changes (see isReadOnly, isInMemory). False (and a
    // log line) only when the value itself cannot be stored (a text too long for SQLite);
    // the key then keeps its previous value.
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setDouble(std::string_view key, double value);
    bool setText(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

    // Checkpoints the write-ahead log into the database file.
    void flush();

    // Declares the record table `table` (see RecordTable::validName): made now when the
    // file is written, and on every later open. False for a name no table may have.
    bool declareRecordTable(std::string_view table);
    // Appends a record to a declared table and keeps only its newest `keep` records (see
    // RecordTable::append). Returns the record's id, or 0 when the table is not declared
    // or the body is too long for SQLite (with a log line).
    std::int64_t appendRecord(std::string_view table, int version, std::int64_t flags, std::string_view body,
                              std::size_t keep);
    // Records of `table` with an id below `beforeId` whose flags hold all of `flags`,
    // newest first, at most `limit`.
    std::vector<StoredRecord> records(std::string_view table, std::int64_t beforeId, std::int64_t flags,
                                      std::size_t limit) const;
    std::int64_t recordCount(std::string_view table) const;

private:
    enum class Mode { Memory, ReadOnly, Writable };

    // The *Locked helpers expect mutex_ to be held.
    bool openLocked(const std::string& path);
    // The rest of openLocked when this process may not write `path`.
    bool openUnclaimedLocked(const std::string& path, bool existed, const StoreLock::Result& claim);
    void openInMemoryLocked();
    bool moveAsideLocked(const std::string& path, const std::string& reason);
    std::optional<StoredValue> lookupLocked(std::string_view key) const;
    // Writes `value` (nullopt removes the key).
    bool writeLocked(std::string_view key, std::optional<StoredValue> value);
    // The statements of a declared table on the file, made on first use; null when the
    // file has no such table (a file only read) or there is no file.
    RecordTable* recordTableLocked(const std::string& table) const;
    void createRecordTablesLocked();
    std::int64_t lastRecordIdLocked(const std::string& table) const;

    mutable std::mutex mutex_;
    // Declared before the database so that it is released after the connection has
    // closed: SQLite's last connection writes (checkpoints) as it closes.
    std::unique_ptr<StoreLock> lock_;
    std::unique_ptr<StoreDatabase> database_;
    // Changes that the file does not keep, by key; nullopt marks a removed key.
    std::map<std::string, std::optional<StoredValue>, std::less<>> changes_;
    // After the database: their statements must be finalized before the connection closes.
    mutable std::map<std::string, std::unique_ptr<RecordTable>> recordTables_;
    std::set<std::string, std::less<>> declaredTables_;
    // Records the file does not keep, by table, oldest first.
    std::map<std::string, std::vector<StoredRecord>> memoryRecords_;
    std::string path_;
    Mode mode_ = Mode::Memory;
};

}  // namespace stage
