#pragma once
// Helpers for the store's tests: whole-file reads and writes, the log lines of a scope,
// the files beside a store, and raw SQLite access to a store file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "stage/base/Log.h"

namespace storetest {

namespace fs = std::filesystem;

// The application name the store's tests hand to the engine.
constexpr const char* kApp = "stage-test";

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = stage::setLogSink([this](stage::LogPriority, const std::string&, const std::string& line) {
            lines.push_back(line);
        });
    }
    ~LogCapture() { stage::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

    std::string all() const {
        std::string joined;
        for (const std::string& l : lines) joined += l + "\n";
        return joined;
    }

private:
    stage::LogSink previous_;
};

// Files in `dir` whose name starts with `prefix`.
inline std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    return found;
}

// Runs `sql` on the database at `path` with a connection of its own; SQLite's answer.
inline int runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(path.c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// The text stored under `key`, read with a connection of its own; "<absent>" when none.
inline std::string rawText(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "<absent>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(s, 0);
                out = t ? reinterpret_cast<const char*>(t) : "";
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace storetest
