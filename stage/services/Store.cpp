#include "stage/services/Store.h"

#include <sqlite3.h>

#include <csignal>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "stage/base/Log.h"
#include "stage/services/DataDirectory.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSideFiles[] = {"-wal", "-shm"};

// A key for a log line, cut short so a huge key cannot flood the log.
std::string shown(std::string_view key) {
    constexpr std::size_t kMaxShown = 80;
    return std::string(key.substr(0, kMaxShown)) + (key.size() > kMaxShown ? "..." : "");
}

// Past a file size limit the kernel kills the process with SIGXFSZ, unlogged; ignored,
// the write fails instead and is handled like a full disk.
void ignoreFileSizeSignal() {
    static const bool ignored = [] {
        struct sigaction action {};
        action.sa_handler = SIG_IGN;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGXFSZ, &action, nullptr) == 0;
    }();
    (void)ignored;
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

// The files of a store that did not exist before a failed attempt to make it: an empty
// main file and its side files. Anything with content, or of another kind, stays.
void removeLeftovers(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != 0 || ec) return;
    fs::remove(path, ec);
    for (const char* suffix : kSideFiles) {
        const std::string side = path + suffix;
        if (fs::is_regular_file(side, ec)) fs::remove(side, ec);
    }
}

}  // namespace

Store::Store() { openInMemoryLocked(); }

Store::Store(const std::string& path) { openLocked(path); }

Store::~Store() = default;

Store& Store::shared() {
    static Store store;
    return store;
}

std::string Store::pathForApp(std::string_view app) {
    const std::string dir = DataDirectory::forApp(app);
    return dir.empty() ? std::string() : (fs::path(dir) / (std::string(app) + ".db")).string();
}

bool Store::open(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return openLocked(path);
}

bool Store::openForApp(std::string_view app) { return open(pathForApp(app)); }

void Store::openInMemory() {
    std::lock_guard<std::mutex> lock(mutex_);
    openInMemoryLocked();
}

void Store::openInMemoryLocked() {
    recordTables_.clear();
    memoryRecords_.clear();
    database_.reset();
    lock_.reset();  // only once the connection, which may write as it closes, is gone
    changes_.clear();
    path_.clear();
    mode_ = Mode::Memory;
}

bool Store::moveAsideLocked(const std::string& path, const std::string& reason) {
    // Keep the broken file (and its log files) for whoever wants to look at it.
    std::error_code ec;
    const fs::path aside = asideName(path);
    fs::rename(path, aside, ec);
    if (ec) {
        log("store: %s is not a usable database (%s) and could not be moved aside (%s); keeping the store in "
            "memory, changes will not be kept",
            path.c_str(), reason.c_str(), ec.message().c_str());
        return false;
    }
    for (const char* suffix : kSideFiles) {
        std::error_code ignored;
        const std::string side = path + suffix;
        if (fs::exists(side, ignored)) fs::rename(side, aside.string() + suffix, ignored);
    }
    log("store: %s is not a usable database (%s); moved it to %s and started a new one", path.c_str(), reason.c_str(),
        aside.c_str());
    return true;
}

bool Store::openLocked(const std::string& path) {
    openInMemoryLocked();
    if (path.empty()) {
        log("store: no data directory; keeping the store in memory, changes will not be kept");
        return false;
    }
    ignoreFileSizeSignal();
    std::error_code ec;
    const fs::path file(path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const bool existed = fs::exists(file, ec);

    using Outcome = StoreDatabase::Outcome;
    // The claim comes before anything that could write the file (moving it aside
    // included). Unless it is kept below, it is let go on return.
    StoreLock::Result claim = StoreLock::take(path);
    if (claim.outcome != StoreLock::Outcome::Taken) return openUnclaimedLocked(path, existed, claim);

    // A database file with content but without the table: someone dropped it.
    const bool hadContent = existed && fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0 && !ec;
    StoreDatabase::Result r;
    // A file that is plainly not a database is refused before SQLite sees it: SQLite
    // would delete a log file lying beside it when the failed connection closes.
    if (existed) r.message = StoreDatabase::headerProblem(path);
    if (!r.message.empty()) {
        r.outcome = Outcome::Broken;
    } else {
        r = StoreDatabase::openForWriting(path);
    }
    if (r.outcome == Outcome::Failed && existed) {
        // Sound as far as we know, but not writable here: read it as it is.
        StoreDatabase::Result view = StoreDatabase::openForReading(path);
        if (view.outcome == Outcome::Open) {
            log("store: cannot write %s (%s); reading it as it is, changes will not be kept", path.c_str(),
                r.message.c_str());
            database_ = std::move(view.database);
            path_ = path;
            mode_ = Mode::ReadOnly;
            return false;
        }
        if (view.outcome == Outcome::Broken) r = std::move(view);
    }
    bool movedAside = false;
    if (r.outcome == Outcome::Broken) {
        if (!moveAsideLocked(path, r.message)) return false;
        movedAside = true;
        r = StoreDatabase::openForWriting(path);
    }
    if (r.outcome != Outcome::Open) {
        if (!existed) removeLeftovers(path);
        log("store: cannot open %s (%s); keeping the store in memory, changes will not be kept", path.c_str(),
            r.message.c_str());
        return false;
    }
    if (r.madeTable && hadContent && !movedAside)
        log("store: %s held no kv table; made an empty one, every stored value reads as its default",
            path.c_str());
    database_ = std::move(r.database);
    lock_ = std::move(claim.lock);
    path_ = path;
    mode_ = Mode::Writable;
    createRecordTablesLocked();
    return mode_ == Mode::Writable;
}

bool Store::openUnclaimedLocked(const std::string& path, bool existed, const StoreLock::Result& claim) {
    const bool elsewhere = claim.outcome == StoreLock::Outcome::HeldElsewhere;
    const std::string why = elsewhere ? "another copy of the game is running and writes " + path
                                      : "cannot claim " + path + " for writing: " + claim.message;
    // Read as it is, whatever shape it is in: a file another copy writes is that copy's
    // to repair.
    if (existed) {
        StoreDatabase::Result view = StoreDatabase::openForReading(path);
        if (view.outcome == StoreDatabase::Outcome::Open) {
            log("store: %s; reading it as it is, changes will not be kept", why.c_str());
            database_ = std::move(view.database);
            path_ = path;
            mode_ = Mode::ReadOnly;
            return false;
        }
    }
    log("store: %s; keeping the store in memory, changes will not be kept", why.c_str());
    return false;
}

std::string Store::path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

bool Store::isInMemory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mode_ == Mode::Memory;
}

bool Store::isReadOnly() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mode_ == Mode::ReadOnly;
}

std::optional<StoredValue> Store::lookupLocked(std::string_view key) const {
    if (auto it = changes_.find(key); it != changes_.end()) return it->second;
    if (!database_) return std::nullopt;
    StoredValue value;
    const int rc = database_->get(key, value);
    if (rc == SQLITE_ROW) return value;
    if (rc != SQLITE_DONE) log("store: cannot read %s (%s)", shown(key).c_str(), sqlite3_errstr(rc));
    return std::nullopt;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::optional<StoredValue> v = lookupLocked(key);
    const auto* i = v ? std::get_if<std::int64_t>(&*v) : nullptr;
    return i ? *i != 0 : fallback;
}

std::int64_t Store::getInteger(std::string_view key, std::int64_t fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::optional<StoredValue> v = lookupLocked(key);
    if (!v) return fallback;
    if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
    const auto* d = std::get_if<double>(&*v);
    // 2^63 is exact as a double; the range is [-2^63, 2^63).
    constexpr double kLimit = 9223372036854775808.0;
    if (!d || !std::isfinite(*d) || *d != std::trunc(*d) || *d < -kLimit || *d >= kLimit) return fallback;
    return static_cast<std::int64_t>(*d);
}

double Store::getDouble(std::string_view key, double fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::optional<StoredValue> v = lookupLocked(key);
    if (!v) return fallback;
    if (const auto* d = std::get_if<double>(&*v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&*v)) return static_cast<double>(*i);
    return fallback;
}

std::string Store::getText(std::string_view key, std::string_view fallback) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<StoredValue> v = lookupLocked(key);
    auto* t = v ? std::get_if<std::string>(&*v) : nullptr;
    return t ? std::move(*t) : std::string(fallback);
}

bool Store::contains(std::string_view key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookupLocked(key).has_value();
}

bool Store::writeLocked(std::string_view key, std::optional<StoredValue> value) {
    if (mode_ == Mode::Writable) {
        const int rc = value ? database_->set(key, *value) : database_->remove(key);
        if (rc == SQLITE_DONE) return true;
        if (rc == SQLITE_TOOBIG) {
            log("store: cannot write %s (%s)", shown(key).c_str(), sqlite3_errstr(rc));
            return false;
        }
        // The file cannot take writes any more (full disk, size limit, a lock held by
        // another process...): trying again would only stall every later setter.
        log("store: cannot write %s to %s (%s); changes will not be kept from now on", shown(key).c_str(),
            path_.c_str(), sqlite3_errstr(rc));
        mode_ = Mode::ReadOnly;
    }
    if (!value && !database_) {
        changes_.erase(std::string(key));
    } else {
        changes_.insert_or_assign(std::string(key), std::move(value));
    }
    return true;
}

bool Store::setBool(std::string_view key, bool value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, StoredValue(std::int64_t{value ? 1 : 0}));
}

bool Store::setInteger(std::string_view key, std::int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, StoredValue(value));
}

bool Store::setDouble(std::string_view key, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, StoredValue(value));
}

bool Store::setText(std::string_view key, std::string_view value) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, StoredValue(std::string(value)));
}

bool Store::remove(std::string_view key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writeLocked(key, std::nullopt);
}

void Store::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (mode_ != Mode::Writable) return;
    const int rc = database_->checkpoint();
    if (rc != SQLITE_OK) log("store: checkpoint of %s failed (%s)", path_.c_str(), database_->lastError().c_str());
}

}  // namespace stage
