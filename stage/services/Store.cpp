#include "stage/services/Store.h"

#include <sqlite3.h>

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "stage/base/Log.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInMemory = ":memory:";
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kAppDirName = "nineseats";

// The schema and the statements; keys and values only ever travel as bound parameters.
constexpr const char* kSetupSql[] = {
    "PRAGMA journal_mode=WAL",
    // FULL: a commit is on disk before sqlite3_step returns.
    "PRAGMA synchronous=FULL",
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value)",
};
constexpr const char* kGetSql = "SELECT value FROM kv WHERE key = ?1";
constexpr const char* kSetSql = "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)";
constexpr const char* kRemoveSql = "DELETE FROM kv WHERE key = ?1";

// sqlite3_bind_text treats a null pointer as SQL NULL; an empty view must stay a text.
const char* textData(std::string_view s) { return s.data() ? s.data() : ""; }

int bindText(sqlite3_stmt* s, int index, std::string_view text) {
    // The length travels as an int; a longer text must not wrap around to "up to the NUL".
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(s, index, textData(text), static_cast<int>(text.size()), SQLITE_STATIC);
}

// A key for a log line, cut short so a huge key cannot flood the log.
std::string shown(std::string_view key) {
    constexpr std::size_t kMaxShown = 80;
    return std::string(key.substr(0, kMaxShown)) + (key.size() > kMaxShown ? "..." : "");
}

// Failures that say nothing about the file itself: retrying later may work, so the
// file must not be moved aside for them.
bool isTransient(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_INTERRUPT;
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buf(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

// "<path>.broken-YYYYmmdd-HHMMSS", with "-2", "-3"... when that name is taken.
fs::path asideName(const fs::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string base = path.string() + ".broken-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Why an existing file cannot be an SQLite database, or empty when it may be one.
std::string foreignFileReason(const fs::path& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its NUL
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "cannot be read";
    char head[sizeof kHeader] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (n == 0) return {};  // SQLite takes an empty file as an empty database
    if (n < sizeof head || std::memcmp(head, kHeader, sizeof head) != 0) return "not an SQLite database";
    return {};
}

}  // namespace

// One open database with its prepared statements.
struct Store::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* remove = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        sqlite3_finalize(get);
        sqlite3_finalize(set);
        sqlite3_finalize(remove);
        sqlite3_close(db);
    }

    struct Result {
        std::unique_ptr<Connection> connection;
        int code = SQLITE_OK;
        std::string message;
    };

    // Opens `path`, sets the database up and checks that it is sound.
    static Result open(const std::string& path) {
        Result r;
        auto c = std::make_unique<Connection>();
        auto fail = [&](int code) {
            r.code = code;
            r.message = c->db ? sqlite3_errmsg(c->db) : sqlite3_errstr(code);
            return std::move(r);
        };
        int rc = sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_extended_result_codes(c->db, 1);
        sqlite3_busy_timeout(c->db, kBusyTimeoutMs);
        // A file we may read but not write is as useless as a broken one.
        if (sqlite3_db_readonly(c->db, "main") == 1) return fail(SQLITE_READONLY);
        for (const char* sql : kSetupSql) {
            rc = sqlite3_exec(c->db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc);
        }
        if ((rc = sqlite3_prepare_v2(c->db, kGetSql, -1, &c->get, nullptr)) != SQLITE_OK) return fail(rc);
        if ((rc = sqlite3_prepare_v2(c->db, kSetSql, -1, &c->set, nullptr)) != SQLITE_OK) return fail(rc);
        if ((rc = sqlite3_prepare_v2(c->db, kRemoveSql, -1, &c->remove, nullptr)) != SQLITE_OK) return fail(rc);
        if ((rc = c->quickCheck()) != SQLITE_OK) return fail(rc);
        r.connection = std::move(c);
        return r;
    }

    // PRAGMA quick_check answers one row "ok" for a sound database.
    int quickCheck() {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(check);
        bool ok = false;
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(check, 0);
            ok = text && std::string_view(reinterpret_cast<const char*>(text)) == "ok";
            rc = SQLITE_OK;
        }
        sqlite3_finalize(check);
        if (rc != SQLITE_OK && rc != SQLITE_DONE) return rc;
        return ok ? SQLITE_OK : SQLITE_CORRUPT;
    }
};

// Resets a statement when the read or write that used it is done.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* s) : s_(s) {}
    ~StatementScope() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* s_;
};

Store::Store() { openInMemoryLocked(); }

Store::Store(const std::string& path) { openLocked(path); }

Store::~Store() = default;

Store& Store::shared() {
    static Store store(defaultPath());
    return store;
}

std::string Store::dataDirectory() {
    if (const char* dir = std::getenv("NINESEATS_DATA_DIR"); dir && *dir) return dir;
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / kAppDirName).string();
    const std::string home = homeDirectory();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / kAppDirName).string();
}

std::string Store::defaultPath() {
    const std::string dir = dataDirectory();
    return dir.empty() ? std::string() : (fs::path(dir) / kFileName).string();
}

bool Store::open(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return openLocked(path);
}

bool Store::openDefault() { return open(defaultPath()); }

void Store::openInMemory() {
    std::lock_guard<std::mutex> lock(mutex_);
    openInMemoryLocked();
}

bool Store::openLocked(const std::string& path) {
    connection_.reset();
    path_.clear();
    if (path.empty()) {
        log("store: no data directory, keeping the store in memory");
        openInMemoryLocked();
        return false;
    }
    std::error_code ec;
    const fs::path file(path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const bool existed = fs::exists(file, ec);

    // A file that is plainly not a database is refused before SQLite sees it: SQLite
    // would delete a log file lying beside it when the failed connection closes.
    Connection::Result r;
    if (existed) {
        r.message = foreignFileReason(file);
        if (!r.message.empty()) r.code = SQLITE_NOTADB;
    }
    if (r.message.empty()) r = Connection::open(path);
    if (!r.connection && existed && !isTransient(r.code)) {
        // Keep the broken file (and its log files) for whoever wants to look at it.
        const fs::path aside = asideName(file);
        fs::rename(file, aside, ec);
        if (ec) {
            log("store: %s is not a usable database (%s) and could not be moved aside (%s)", path.c_str(),
                r.message.c_str(), ec.message().c_str());
        } else {
            for (const char* suffix : {"-wal", "-shm"}) {
                std::error_code ignored;
                const fs::path side = path + suffix;
                if (fs::exists(side, ignored)) fs::rename(side, aside.string() + suffix, ignored);
            }
            log("store: %s is not a usable database (%s); moved it to %s and started a new one", path.c_str(),
                r.message.c_str(), aside.c_str());
            r = Connection::open(path);
        }
    }
    if (!r.connection) {
        log("store: cannot open %s (%s), keeping the store in memory", path.c_str(), r.message.c_str());
        openInMemoryLocked();
        return false;
    }
    connection_ = std::move(r.connection);
    path_ = path;
    return true;
}

void Store::openInMemoryLocked() {
    connection_.reset();
    path_.clear();
    Connection::Result r = Connection::open(kInMemory);
    if (!r.connection) log("store: cannot open an in-memory database (%s)", r.message.c_str());
    connection_ = std::move(r.connection);
}

std::string Store::path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

bool Store::isInMemory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_.empty();
}

namespace {

// Runs the get statement for `key` and hands the value column to `read` when a row is
// found; returns what `read` returned, or `fallback`.
template <class T, class Read>
T readValue(sqlite3_stmt* get, std::string_view key, T fallback, Read read) {
    if (!get) return fallback;
    StatementScope scope(get);
    int rc = bindText(get, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
        std::optional<T> value = read(get);
        return value ? std::move(*value) : fallback;
    }
    if (rc != SQLITE_DONE) log("store: cannot read %s (%s)", shown(key).c_str(), sqlite3_errstr(rc));
    return fallback;
}

}  // namespace

bool Store::getBool(std::string_view key, bool fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_) return fallback;
    return readValue<bool>(connection_->get, key, fallback, [](sqlite3_stmt* s) -> std::optional<bool> {
        if (sqlite3_column_type(s, 0) != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_int64(s, 0) != 0;
    });
}

std::int64_t Store::getInteger(std::string_view key, std::int64_t fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_) return fallback;
    return readValue<std::int64_t>(connection_->get, key, fallback,
                                   [](sqlite3_stmt* s) -> std::optional<std::int64_t> {
                                       const int type = sqlite3_column_type(s, 0);
                                       if (type == SQLITE_INTEGER) return sqlite3_column_int64(s, 0);
                                       if (type != SQLITE_FLOAT) return std::nullopt;
                                       const double d = sqlite3_column_double(s, 0);
                                       // 2^63 is exact as a double; the range is [-2^63, 2^63).
                                       constexpr double kLimit = 9223372036854775808.0;
                                       if (!std::isfinite(d) || d != std::trunc(d) || d < -kLimit || d >= kLimit)
                                           return std::nullopt;
                                       return static_cast<std::int64_t>(d);
                                   });
}

double Store::getDouble(std::string_view key, double fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_) return fallback;
    return readValue<double>(connection_->get, key, fallback, [](sqlite3_stmt* s) -> std::optional<double> {
        const int type = sqlite3_column_type(s, 0);
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_double(s, 0);
    });
}

std::string Store::getText(std::string_view key, std::string_view fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_) return std::string(fallback);
    return readValue<std::string>(connection_->get, key, std::string(fallback),
                                  [](sqlite3_stmt* s) -> std::optional<std::string> {
                                      if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return std::nullopt;
                                      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 0));
                                      const int size = sqlite3_column_bytes(s, 0);
                                      return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
                                  });
}

bool Store::contains(std::string_view key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_) return false;
    return readValue<bool>(connection_->get, key, false, [](sqlite3_stmt*) { return std::optional<bool>(true); });
}

template <class Bind>
bool Store::writeLocked(std::string_view key, const char* what, Bind bind) {
    if (!connection_) return false;
    sqlite3_stmt* s = connection_->set;
    StatementScope scope(s);
    int rc = bindText(s, 1, key);
    if (rc == SQLITE_OK) rc = bind(s);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return true;
    log("store: cannot write %s %s (%s)", what, shown(key).c_str(), sqlite3_errstr(rc));
    return false;
}

bool Store::setBool(std::string_view key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, "bool", [value](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 2, value ? 1 : 0); });
}

bool Store::setInteger(std::string_view key, std::int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, "integer", [value](sqlite3_stmt* s) { return sqlite3_bind_int64(s, 2, value); });
}

bool Store::setDouble(std::string_view key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, "double", [value](sqlite3_stmt* s) { return sqlite3_bind_double(s, 2, value); });
}

bool Store::setText(std::string_view key, std::string_view value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, "text", [value](sqlite3_stmt* s) {
        return bindText(s, 2, value);
    });
}

bool Store::remove(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_) return false;
    sqlite3_stmt* s = connection_->remove;
    StatementScope scope(s);
    int rc = bindText(s, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return true;
    log("store: cannot remove %s (%s)", shown(key).c_str(), sqlite3_errstr(rc));
    return false;
}

void Store::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connection_ || path_.empty()) return;
    const int rc = sqlite3_wal_checkpoint_v2(connection_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) log("store: checkpoint of %s failed (%s)", path_.c_str(), sqlite3_errmsg(connection_->db));
}

}  // namespace stage
