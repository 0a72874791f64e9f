#pragma once
// The engine's persistent key-value store: booleans, 64-bit integers, doubles and texts
// by key, in one SQLite database file in the user's data directory.
//
// What a reader might not assume:
//   - Every set is a committed, synchronous write: once a setter returns true the value
//     survives the process being killed. `flush` only checkpoints the write-ahead log
//     into the main file; it is not needed for durability.
//   - A file that cannot be opened as our database (garbage, another program's file,
//     unreadable) is renamed aside to "<file>.broken-<time>" (never deleted), logged, and
//     a fresh database is made in its place. If even that fails the store lives in memory
//     for the rest of the run (logged); nothing is reported to the callers of get/set.
//   - A getter returns the default when the key is absent or holds a value of another
//     kind (see each getter). Keys and values are bound parameters, never SQL text.
//
// Thread-safe: one mutex guards the connection, so any thread may call it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace stage {

class Store {
public:
    // The file name of the database inside the data directory.
    static constexpr const char* kFileName = "nineseats.db";

    // A store in memory; `open` or `openDefault` moves it onto a file.
    Store();
    // A store on the database file at `path` (see `open`).
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The process-wide store, opened at `defaultPath()` on the first call (in memory when
    // there is no data directory). It is one object for the whole run: `open` and
    // `openDefault` re-point it, so references to it stay valid.
    static Store& shared();

    // The user's data directory for the game: $NINESEATS_DATA_DIR when set and not empty,
    // else $XDG_DATA_HOME/nineseats when that is an absolute path, else
    // $HOME/.local/share/nineseats (the home from the password database when HOME is
    // unset). Empty when none can be found. Nothing is created here.
    static std::string dataDirectory();
    // dataDirectory()/kFileName, or empty.
    static std::string defaultPath();

    // Closes the current database and opens the one at `path`, creating the file and its
    // directory as needed and moving a broken file aside. Returns true when the store is
    // on that file, false when it fell back to memory.
    bool open(const std::string& path);
    // open(defaultPath()); memory (and false) when there is no data directory.
    bool openDefault();
    // Closes the current database; the store continues, empty, in memory.
    void openInMemory();

    // The file in use; empty while in memory.
    std::string path() const;
    bool isInMemory() const;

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

    // Each returns true once the value is committed; false (and a log line) when the
    // write failed, in which case the key keeps its previous value.
    bool setBool(std::string_view key, bool value);
    bool setInteger(std::string_view key, std::int64_t value);
    bool setDouble(std::string_view key, double value);
    bool setText(std::string_view key, std::string_view value);
    bool remove(std::string_view key);

    // Checkpoints the write-ahead log into the database file.
    void flush();

private:
    struct Connection;

    // The *Locked helpers expect mutex_ to be held.
    bool openLocked(const std::string& path);
    void openInMemoryLocked();
    template <class Bind>
    bool writeLocked(std::string_view key, const char* what, Bind bind);

    mutable std::mutex mutex_;
    std::unique_ptr<Connection> connection_;
    std::string path_;
};

}  // namespace stage
