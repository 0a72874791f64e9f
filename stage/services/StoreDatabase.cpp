#include "stage/services/StoreDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "stage/services/StoreSchema.h"

namespace stage {
namespace {

// Long enough to wait out another connection's single commit, short enough that a lock
// held by another process costs the main loop at most a frame or two.
constexpr int kBusyTimeoutMs = 25;

// The one table of a new store file (StoreSchema says which others are as good).
constexpr const char* kTableSql = "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value)";

// Keys and values only ever travel as bound parameters.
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

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string columnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// A file name as the path of a "file:" URI.
std::string uriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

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

}  // namespace

StoreDatabase::~StoreDatabase() {
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
}

std::string StoreDatabase::headerProblem(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its NUL
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};  // unreadable is not broken; opening it will say what is wrong
    char head[sizeof kHeader] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (n == 0) return {};  // SQLite takes an empty file as an empty database
    if (n < sizeof head || std::memcmp(head, kHeader, sizeof head) != 0) return "not an SQLite database";
    return {};
}

StoreDatabase::Result StoreDatabase::finish(Outcome outcome, int code, std::string message) {
    Result r;
    r.outcome = outcome;
    r.code = code;
    r.message = std::move(message);
    return r;
}

int StoreDatabase::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

int StoreDatabase::check(std::string& reason, bool& hasTable) {
    hasTable = false;
    // The full check, not the quick one: a damaged index passes the quick check and then
    // makes every lookup miss. The file is small, so this costs little.
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    std::string verdict = rc == SQLITE_ROW ? columnText(s, 0) : std::string();
    sqlite3_finalize(s);
    if (isDamage(rc)) {
        reason = sqlite3_errstr(rc);
        return SQLITE_CORRUPT;
    }
    if (rc != SQLITE_ROW) return rc;
    if (verdict != "ok") {
        reason = "damaged: " + verdict;
        return SQLITE_CORRUPT;
    }

    const StoreSchema::Verdict schema = StoreSchema::judge(db_);
    if (isDamage(schema.code)) {
        reason = sqlite3_errstr(schema.code);
        return SQLITE_CORRUPT;
    }
    if (schema.code != SQLITE_OK) return schema.code;
    if (!schema.problem.empty()) {
        reason = schema.problem;
        return SQLITE_CORRUPT;
    }
    hasTable = schema.hasTable;
    return SQLITE_OK;
}

int StoreDatabase::setUp(bool hasTable) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &s, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    // The pragma answers the mode in force; it stays in the old one when the log file
    // cannot be made.
    const bool wal = rc == SQLITE_ROW && columnText(s, 0) == "wal";
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return rc;
    if (!wal) return SQLITE_CANTOPEN;
    // FULL: a commit is on disk before sqlite3_step returns.
    if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return rc;
    // Taking the write lock now finds another process holding it before any setter does.
    if ((rc = exec("BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
    if (!hasTable) rc = exec(kTableSql);
    if (rc == SQLITE_OK) rc = exec("COMMIT");
    if (rc != SQLITE_OK) exec("ROLLBACK");
    return rc;
}

StoreDatabase::Result StoreDatabase::openForWriting(const std::string& path) {
    std::unique_ptr<StoreDatabase> d(new StoreDatabase());
    int rc = sqlite3_open_v2(path.c_str(), &d->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return d->finish(Outcome::Failed, rc, d->db_ ? sqlite3_errmsg(d->db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(d->db_, 1);
    sqlite3_busy_timeout(d->db_, kBusyTimeoutMs);
    if (sqlite3_db_readonly(d->db_, "main") == 1) return d->finish(Outcome::Failed, SQLITE_READONLY, "the file is read-only");
    std::string reason;
    bool hasTable = false;
    rc = d->check(reason, hasTable);
    if (rc == SQLITE_CORRUPT) return d->finish(Outcome::Broken, rc, reason);
    if (rc != SQLITE_OK) return d->finish(Outcome::Failed, rc, sqlite3_errmsg(d->db_));
    rc = d->setUp(hasTable);
    if ((rc & 0xff) == SQLITE_BUSY) return d->finish(Outcome::Failed, rc, "it is in use by another process");
    if (rc == SQLITE_CANTOPEN) return d->finish(Outcome::Failed, rc, "its write-ahead log cannot be made");
    if (rc != SQLITE_OK) return d->finish(Outcome::Failed, rc, sqlite3_errmsg(d->db_));
    for (auto [sql, statement] : {std::pair{kGetSql, &d->get_}, {kSetSql, &d->set_}, {kRemoveSql, &d->remove_}}) {
        if ((rc = sqlite3_prepare_v2(d->db_, sql, -1, statement, nullptr)) != SQLITE_OK)
            return d->finish(Outcome::Failed, rc, sqlite3_errmsg(d->db_));
    }
    Result r;
    r.outcome = Outcome::Open;
    r.database = std::move(d);
    r.madeTable = !hasTable;
    return r;
}

StoreDatabase::Result StoreDatabase::openReadOnly(const std::string& name, bool uri) {
    std::unique_ptr<StoreDatabase> d(new StoreDatabase());
    const int flags = SQLITE_OPEN_READONLY | (uri ? SQLITE_OPEN_URI : 0);
    int rc = sqlite3_open_v2(name.c_str(), &d->db_, flags, nullptr);
    if (rc != SQLITE_OK) return d->finish(Outcome::Failed, rc, d->db_ ? sqlite3_errmsg(d->db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(d->db_, 1);
    sqlite3_busy_timeout(d->db_, kBusyTimeoutMs);
    std::string reason;
    bool hasTable = false;
    rc = d->check(reason, hasTable);
    if (rc == SQLITE_CORRUPT) return d->finish(Outcome::Broken, rc, reason);
    if (rc != SQLITE_OK) return d->finish(Outcome::Failed, rc, sqlite3_errmsg(d->db_));
    // An empty file has no table yet: every key reads as absent.
    if (hasTable && (rc = sqlite3_prepare_v2(d->db_, kGetSql, -1, &d->get_, nullptr)) != SQLITE_OK)
        return d->finish(Outcome::Failed, rc, sqlite3_errmsg(d->db_));
    Result r;
    r.outcome = Outcome::Open;
    r.database = std::move(d);
    return r;
}

StoreDatabase::Result StoreDatabase::openForReading(const std::string& path) {
    Result r = openReadOnly(path, false);
    if (r.outcome != Outcome::Failed) return r;
    // Reading a database in write-ahead-log mode needs its side files; where they cannot
    // be opened or made, the main file alone is read as a file nobody changes.
    Result immutable = openReadOnly("file:" + uriPath(path) + "?immutable=1", true);
    if (immutable.outcome == Outcome::Failed) return r;
    return immutable;
}

int StoreDatabase::get(std::string_view key, StoredValue& out) {
    if (!get_) return SQLITE_DONE;
    StatementScope scope(get_);
    int rc = bindText(get_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(get_);
    if (rc != SQLITE_ROW) return rc;
    switch (sqlite3_column_type(get_, 0)) {
        case SQLITE_INTEGER: out = static_cast<std::int64_t>(sqlite3_column_int64(get_, 0)); break;
        case SQLITE_FLOAT: out = sqlite3_column_double(get_, 0); break;
        case SQLITE_TEXT: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get_, 0));
            const int size = sqlite3_column_bytes(get_, 0);
            out = bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
            break;
        }
        default: out = OtherValue{}; break;
    }
    return SQLITE_ROW;
}

int StoreDatabase::set(std::string_view key, const StoredValue& value) {
    if (!set_) return SQLITE_READONLY;
    StatementScope scope(set_);
    int rc = bindText(set_, 1, key);
    if (rc == SQLITE_OK) {
        if (const auto* i = std::get_if<std::int64_t>(&value)) rc = sqlite3_bind_int64(set_, 2, *i);
        else if (const auto* d = std::get_if<double>(&value)) rc = sqlite3_bind_double(set_, 2, *d);
        else if (const auto* t = std::get_if<std::string>(&value)) rc = bindText(set_, 2, *t);
        else rc = sqlite3_bind_null(set_, 2);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(set_);
    return rc;
}

int StoreDatabase::remove(std::string_view key) {
    if (!remove_) return SQLITE_READONLY;
    StatementScope scope(remove_);
    int rc = bindText(remove_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(remove_);
    return rc;
}

int StoreDatabase::checkpoint() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::string StoreDatabase::lastError() const { return sqlite3_errmsg(db_); }

}  // namespace stage
