#include "stage/services/StoreSchema.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "stage/services/RecordTable.h"

namespace stage {
namespace {

constexpr const char* kTable = "kv";
constexpr const char* kKeyColumn = "key";
constexpr const char* kValueColumn = "value";
constexpr const char* kKeyType = "TEXT";
constexpr const char* kKeyCollation = "BINARY";
// The prefix of the tables SQLite makes for itself (statistics of ANALYZE, for one).
constexpr const char* kInternalPrefix = "sqlite_";

// SQLite's names are case-blind for ASCII letters.
bool sameName(const std::string& a, const std::string& b) { return sqlite3_stricmp(a.c_str(), b.c_str()) == 0; }

std::string columnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// The rows of a read-only statement, each as its columns' text; the error code when it
// cannot run.
struct Rows {
    int code = SQLITE_OK;
    std::vector<std::vector<std::string>> rows;
};

Rows query(sqlite3* db, const std::string& sql) {
    Rows out;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(s); ++c) row.push_back(columnText(s, c));
        out.rows.push_back(std::move(row));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    out.code = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return out;
}

// An SQL identifier in double quotes, its own quotes doubled.
std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Why the table named kv is not the store's, or empty when it is; sets `code` when a
// pragma could not run.
std::string tableProblem(sqlite3* db, int& code) {
    // cid, name, type, notnull, dflt_value, pk
    const Rows columns = query(db, "PRAGMA table_info(kv)");
    if ((code = columns.code) != SQLITE_OK) return {};
    bool key = false, value = false;
    for (const auto& c : columns.rows) {
        const std::string& name = c[1];
        const std::string type = upper(c[2]);
        const bool primary = c[5] != "0";
        if (sameName(name, kKeyColumn) && type == kKeyType && primary) {
            key = true;
        } else if (sameName(name, kValueColumn) && (type.empty() || type == "BLOB") && !primary) {
            value = true;
        } else {
            return "kv column " + name + " " + c[2] + (primary ? " (key)" : "");
        }
    }
    if (!key) return "kv without a text primary key";
    if (!value) return "kv without a typeless value column";

    // A table without row ids has no "rowid" to select.
    sqlite3_stmt* s = nullptr;
    const int rowid = sqlite3_prepare_v2(db, "SELECT rowid FROM kv LIMIT 0", -1, &s, nullptr);
    sqlite3_finalize(s);
    if (rowid != SQLITE_OK) return "kv without row ids";

    // seq, name, unique, origin, partial
    const Rows indexes = query(db, "PRAGMA index_list(kv)");
    if ((code = indexes.code) != SQLITE_OK) return {};
    bool keyIndex = false;
    for (const auto& index : indexes.rows) {
        const std::string& name = index[1];
        const bool unique = index[2] != "0";
        const std::string& origin = index[3];
        if (origin != "pk") {
            // A unique index would refuse a write, or replace another key's row.
            if (unique) return "a unique index " + name + " on kv";
            continue;
        }
        // seqno, cid, name, desc, coll, key: the key's own column, compared byte for byte.
        const Rows parts = query(db, "PRAGMA index_xinfo(" + quoted(name) + ")");
        if ((code = parts.code) != SQLITE_OK) return {};
        for (const auto& part : parts.rows) {
            if (part[5] == "0") continue;
            if (!sameName(part[2], kKeyColumn) || upper(part[4]) != kKeyCollation) return "kv with another key order";
        }
        keyIndex = true;
    }
    if (!keyIndex) return "kv without its key index";
    return {};
}

}  // namespace

StoreSchema::Verdict StoreSchema::judge(sqlite3* db) {
    Verdict v;
    const Rows objects = query(db, "SELECT type, name, tbl_name FROM sqlite_master");
    if ((v.code = objects.code) != SQLITE_OK) return v;
    bool table = false;
    for (const auto& o : objects.rows) {
        const std::string &type = o[0], &name = o[1], &of = o[2];
        if (type == "table" && sameName(name, kTable)) {
            table = true;
        } else if (type == "index" && sameName(of, kTable)) {
            // Judged with the table below.
        } else if (type == "table" && sameName(name.substr(0, 7), kInternalPrefix)) {
            // SQLite's own bookkeeping.
        } else if (type == "table" && RecordTable::validName(name)) {
            // A record table beside kv, if it has their columns.
            const std::string problem = RecordTable::shapeProblem(db, name, v.code);
            if (v.code != SQLITE_OK) return v;
            if (!problem.empty()) {
                v.problem = "another schema (" + problem + ")";
                return v;
            }
        } else {
            v.problem = "another schema (" + type + " " + name + ")";
            return v;
        }
    }
    if (!table) {
        // Indexes alone cannot be: SQLite drops them with their table.
        return v;
    }
    const std::string problem = tableProblem(db, v.code);
    if (v.code != SQLITE_OK) return v;
    if (!problem.empty()) {
        v.problem = "another schema (" + problem + ")";
        return v;
    }
    v.hasTable = true;
    return v;
}

}  // namespace stage
