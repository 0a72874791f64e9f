// A store file that is really broken (damaged, or a database of another shape) is moved
// aside, kept byte for byte, and replaced by a fresh store that keeps what is written.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "StoreFiles.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Store.h"

namespace {

using namespace storetest;

struct SchemaCase {
    const char* name;
    const char* sql;
};

// Each would take writes that never read back, or carry another program's tables.
const SchemaCase kForeignSchemas[] = {
    {"another program's table", "CREATE TABLE settings(name TEXT PRIMARY KEY, v)"},
    {"our table beside another", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); CREATE TABLE other(x)"},
    {"kv without a primary key", "CREATE TABLE kv(key TEXT NOT NULL, value)"},
    {"kv with a text-only value", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT)"},
    {"kv with an integer-only value", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value INTEGER)"},
    {"kv with a case-blind key", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, value)"},
    {"kv without rowid", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"},
    {"kv with a trigger",
     "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value);"
     "CREATE TRIGGER t AFTER INSERT ON kv BEGIN DELETE FROM kv; END"},
    {"kv with a view", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); CREATE VIEW v AS SELECT 1"},
    {"kv with a unique index on its values",
     "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); CREATE UNIQUE INDEX one_each ON kv(value)"},
    {"kv with a third column", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value, stamp NOT NULL)"},
    {"kv keyed by number", "CREATE TABLE kv(key INTEGER PRIMARY KEY NOT NULL, value)"},
    {"kv keyed by both columns", "CREATE TABLE kv(key TEXT NOT NULL, value, PRIMARY KEY(key, value))"},
};

TEST(StoreBrokenFile, EverySchemaButOursIsMovedAsideAndKept) {
    stage::ScopedDataDir dir{kApp};
    for (const SchemaCase& c : kForeignSchemas) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + "/foreign.db";
        ASSERT_EQ(runSql(path, std::string(c.sql) + "; PRAGMA user_version = 7"), SQLITE_OK);
        const std::string before = readFile(path);
        LogCapture log;
        {
            stage::Store store(path);
            ASSERT_FALSE(store.isInMemory());
            EXPECT_FALSE(store.isReadOnly());
            EXPECT_TRUE(store.setText("k", "v"));
            EXPECT_TRUE(store.setInteger("n", 3));
        }
        stage::Store reopened(path);
        EXPECT_EQ(reopened.getText("k"), "v");
        EXPECT_EQ(reopened.getInteger("n", 0), 3);
        ASSERT_EQ(log.lines.size(), 1u) << log.all();
        EXPECT_NE(log.lines[0].find("moved"), std::string::npos) << log.lines[0];
        const auto aside = filesStartingWith(dir.path(), "foreign.db.broken-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), before);
        for (const auto& f : filesStartingWith(dir.path(), "foreign.db")) std::filesystem::remove(f);
    }
}

TEST(StoreBrokenFile, OurOwnSchemaMadeElsewhereIsKept) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/ours.db";
    ASSERT_EQ(runSql(path,
                     "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value);"
                     "INSERT INTO kv VALUES('nick', 'Ace')"),
              SQLITE_OK);
    LogCapture log;
    stage::Store store(path);
    EXPECT_EQ(store.getText("nick"), "Ace");
    EXPECT_TRUE(log.lines.empty()) << log.all();
    EXPECT_TRUE(filesStartingWith(dir.path(), "ours.db.broken-").empty());
}

// Our table as another tool or a hand at the SQLite shell writes it: what the file holds
// is the same, only the statement's text differs, or an index speeds up another query.
TEST(StoreBrokenFile, OurSchemaWrittenOtherwiseIsKeptWithItsValues) {
    const SchemaCase variants[] = {
        {"other spacing", "CREATE TABLE  kv (\n  key  TEXT   PRIMARY KEY NOT NULL ,\n  value\n)"},
        {"lower case", "create table kv(key text primary key not null, value)"},
        {"upper-case names", "CREATE TABLE KV(KEY TEXT PRIMARY KEY NOT NULL, VALUE)"},
        {"quoted names", "CREATE TABLE \"kv\"(\"key\" TEXT PRIMARY KEY NOT NULL, \"value\")"},
        {"an extra index",
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); CREATE INDEX kv_by_value ON kv(value)"},
        {"an extra index with a quote in its name",
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); CREATE INDEX \"by \"\"value\"\"\" ON kv(value)"},
        {"a key that may be null", "CREATE TABLE kv(key TEXT PRIMARY KEY, value)"},
        {"a statistics table", "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value); ANALYZE"},
    };
    stage::ScopedDataDir dir{kApp};
    for (const SchemaCase& c : variants) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.path() + "/variant.db";
        ASSERT_EQ(runSql(path, std::string(c.sql) +
                                   "; INSERT INTO kv(key, value) VALUES('nickname', 'Ace'), ('player0', 'x'),"
                                   " ('maxPlayers', 4)"),
                  SQLITE_OK);
        LogCapture log;
        {
            stage::Store store(path);
            EXPECT_FALSE(store.isReadOnly());
            EXPECT_EQ(store.getText("nickname"), "Ace");
            EXPECT_EQ(store.getText("player0"), "x");
            EXPECT_EQ(store.getInteger("maxPlayers", 9), 4);
            EXPECT_TRUE(store.setText("nickname", "Bo"));
            EXPECT_TRUE(store.setInteger("n", 3));
        }
        stage::Store reopened(path);
        EXPECT_EQ(reopened.getText("nickname"), "Bo");
        EXPECT_EQ(reopened.getInteger("n", 0), 3);
        EXPECT_EQ(reopened.getInteger("maxPlayers", 9), 4);
        EXPECT_TRUE(log.lines.empty()) << log.all();
        EXPECT_TRUE(filesStartingWith(dir.path(), "variant.db.broken-").empty());
        for (const auto& f : filesStartingWith(dir.path(), "variant.db")) std::filesystem::remove(f);
    }
}

// A store whose table was dropped (by hand, or by another tool) starts empty in the same
// file and says so once; a new file says nothing.
TEST(StoreBrokenFile, ADroppedTableIsMadeAgainWithOneLine) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/dropped.db";
    {
        stage::Store store(path);
        store.setText("nickname", "Ace");
    }
    ASSERT_EQ(runSql(path, "DROP TABLE kv"), SQLITE_OK);
    {
        LogCapture log;
        stage::Store store(path);
        EXPECT_FALSE(store.isReadOnly());
        EXPECT_EQ(store.getText("nickname", "none"), "none");
        EXPECT_TRUE(store.setText("nickname", "Bo"));
        ASSERT_EQ(log.lines.size(), 1u) << log.all();
        EXPECT_NE(log.lines[0].find("held no kv table"), std::string::npos) << log.lines[0];
        EXPECT_TRUE(filesStartingWith(dir.path(), "dropped.db.broken-").empty());
    }
    LogCapture log;
    stage::Store reopened(path);
    EXPECT_EQ(reopened.getText("nickname"), "Bo");
    stage::Store fresh(dir.path() + "/fresh.db");
    EXPECT_TRUE(log.lines.empty()) << log.all();
}

// The answer of `pragma` ("quick_check" or "integrity_check") on the file at `path`.
std::string checkVerdict(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        const std::string sql = std::string("PRAGMA ") + pragma;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return verdict;
}

// Damage the quick check does not see: the key index no longer matches the table, so
// every lookup by key misses, and the player would start over without a word.
TEST(StoreBrokenFile, DamagedKeyIndexIsFoundAtOpenAndMovedAside) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/damaged.db";
    {
        stage::Store store(path);
        store.setText("nickname", "Ace");
        store.setText("player0", "{\"cash\":5000000000}");
    }
    // Changes one byte of a key in the index's page only; the table keeps the key.
    std::string bytes = readFile(path);
    ASSERT_GE(bytes.size(), 3u * 4096u);
    const std::size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    std::size_t damaged = 0;
    for (std::size_t page = 1; page * pageSize < bytes.size(); ++page) {
        const std::string content = bytes.substr(page * pageSize, pageSize);
        // An index leaf page starts with 0x0a; the table's leaf pages with 0x0d.
        const std::size_t at = content.find("nickname");
        if (content[0] == '\x0a' && at != std::string::npos) {
            bytes[page * pageSize + at] = 'm';
            ++damaged;
        }
    }
    ASSERT_EQ(damaged, 1u);
    writeFile(path, bytes);
    ASSERT_EQ(checkVerdict(path, "quick_check"), "ok") << "the damage must pass the quick check";
    ASSERT_NE(checkVerdict(path, "integrity_check"), "ok");

    LogCapture log;
    stage::Store store(path);
    EXPECT_FALSE(store.isInMemory());
    EXPECT_FALSE(store.isReadOnly());
    ASSERT_EQ(log.lines.size(), 1u) << log.all();
    EXPECT_NE(log.lines[0].find("moved"), std::string::npos) << log.lines[0];
    const auto aside = filesStartingWith(dir.path(), "damaged.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), bytes);
    EXPECT_TRUE(store.setText("nickname", "Bo"));
    EXPECT_EQ(store.getText("nickname"), "Bo");
}

}  // namespace
