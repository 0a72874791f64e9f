// The store's record tables: kept in the store's file beside the key-value table, newest
// first a page at a time, the oldest dropped, a table of another shape handled as a broken
// file, and records kept in memory when the file cannot be written.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "ReadOnlyPath.h"
#include "StoreFiles.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Store.h"

namespace {

using namespace storetest;

// Keeps the order it is given, so comparing its result with an expected list checks at once which
// records came back, how many and in what order.
std::vector<std::int64_t> ids(const std::vector<stage::StoredRecord>& records) {
    std::vector<std::int64_t> out;
    for (const auto& r : records) out.push_back(r.id);
    return out;
}

TEST(StoreRecords, RecordsRoundTripThroughTheFileNewestFirst) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/records.db";
    // The third body is built with an explicit length of 10 (3 + 1 + 6), since a string made from
    // the bare literal would end at the NUL. The others cover an empty body and a two-byte UTF-8
    // character.
    const std::vector<std::string> bodies = {"{\"a\":1}", "", std::string("nul\0inside", 10), "h\xc3\xa9llo", "last"};
    {
        stage::Store store(path);
        ASSERT_TRUE(store.declareRecordTable("hands"));
        // Ids count up from 1, so body i gets id i + 1. The last argument is how many records to
        // keep; at 100 none of the five is dropped.
        for (std::size_t i = 0; i < bodies.size(); ++i)
            EXPECT_EQ(store.appendRecord("hands", 3, static_cast<std::int64_t>(i % 2), bodies[i], 100),
                      static_cast<std::int64_t>(i + 1));
        store.setText("key", "value");
    }
    stage::Store store(path);
    // A new store takes part in a record table only once it has declared it, even when the file
    // already holds the table.
    ASSERT_TRUE(store.declareRecordTable("hands"));
    EXPECT_EQ(store.getText("key"), "value");
    EXPECT_EQ(store.recordCount("hands"), 5);
    // INT64_MAX as the upper id starts at the newest record, and flags 0 asks for no filtering.
    const auto all = store.records("hands", INT64_MAX, 0, 100);
    ASSERT_EQ(all.size(), bodies.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Newest first turns the order round: all[0] is bodies[4], "last", whose flags are 4 % 2 =
        // 0.
        const std::size_t original = bodies.size() - 1 - i;
        EXPECT_EQ(all[i].body, bodies[original]) << i;
        EXPECT_EQ(all[i].version, 3);
        EXPECT_EQ(all[i].flags, static_cast<std::int64_t>(original % 2));
    }
}

TEST(StoreRecords, PagesAndFiltersByFlags) {
    stage::Store store;
    ASSERT_TRUE(store.declareRecordTable("hands"));
    // Record i gets id i + 1, so the flagged ones (i = 0, 3, 6, 9) are ids 1, 4, 7 and 10.
    for (int i = 0; i < 10; ++i) store.appendRecord("hands", 1, i % 3 == 0 ? 1 : 0, std::to_string(i), 100);
    struct Case {
        std::int64_t before, flags;
        std::size_t limit;
        std::vector<std::int64_t> expected;
    };
    // The bound is exclusive, so the last id of one page is the bound of the next: 10, 9, 8 is
    // followed by 7, 6, 5 when asked with 8. A flags value of 0 returns flagged and unflagged
    // records alike, while 1 returns only the flagged ones, and the limit counts what passes that
    // filter.
    const std::vector<Case> cases = {
        {INT64_MAX, 0, 3, {10, 9, 8}},
        {8, 0, 3, {7, 6, 5}},
        {2, 0, 3, {1}},
        {INT64_MAX, 1, 10, {10, 7, 4, 1}},
        {7, 1, 2, {4, 1}},
        {1, 0, 5, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(store.records("hands", c.before, c.flags, c.limit)), c.expected);
}

TEST(StoreRecords, OnlyTheNewestAreKeptInFileAndInMemory) {
    stage::ScopedDataDir dir{kApp};
    for (const bool onFile : {true, false}) {
        SCOPED_TRACE(onFile ? "file" : "memory");
        stage::Store store;
        if (onFile) store.open(dir.path() + "/keep.db");
        store.declareRecordTable("hands");
        // Twelve appends that keep 5 leave ids 8 to 12: dropping the oldest does not renumber the
        // rest.
        for (int i = 1; i <= 12; ++i) store.appendRecord("hands", 1, 0, std::to_string(i), 5);
        EXPECT_EQ(store.recordCount("hands"), 5);
        EXPECT_EQ(ids(store.records("hands", INT64_MAX, 0, 100)), (std::vector<std::int64_t>{12, 11, 10, 9, 8}));
    }
}

TEST(StoreRecords, UndeclaredOrBadTableNamesAreRefused) {
    stage::Store store;
    LogCapture log;
    for (const char* bad : {"", "Hands", "1hands", "hands; DROP TABLE kv", "sqlite_master", "h-x"})
        EXPECT_FALSE(store.declareRecordTable(bad)) << bad;
    // Ids start at 1, so 0 can stand for "nothing was stored".
    EXPECT_EQ(store.appendRecord("other", 1, 0, "x", 10), 0);
    EXPECT_TRUE(store.records("other", INT64_MAX, 0, 10).empty());
    // Six refused names give a line each, and the two calls on the undeclared table add one
    // between them.
    EXPECT_EQ(log.lines.size(), 7u) << log.all();
}

TEST(StoreRecords, ARecordTableIsJudgedByItsColumnsAndOneOfAnotherShapeMovesTheFileAside) {
    struct Case {
        std::string name;
        std::string sql;
        bool kept;  // the file stays (its nick with it); otherwise it is moved aside
    };
    const std::vector<Case> cases = {
        {"other columns", "CREATE TABLE hands(id INTEGER PRIMARY KEY, body BLOB)", false},
        {"a column more",
         "CREATE TABLE hands(id INTEGER PRIMARY KEY, version INTEGER NOT NULL, flags INTEGER NOT NULL, "
         "body TEXT NOT NULL, extra)",
         false},
        {"a body that may be null",
         "CREATE TABLE hands(id INTEGER PRIMARY KEY, version INTEGER NOT NULL, flags INTEGER NOT NULL, body TEXT)",
         false},
        {"ours, written by another tool",
         "create table hands ( ID integer primary key, VERSION integer not null, flags INTEGER NOT NULL, "
         "body text not null )",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::ScopedDataDir dir{kApp};
        const std::string path = dir.path() + "/shape.db";
        {
            stage::Store store(path);
            store.setText("nick", "Ace");
        }
        // The table is added after the store has closed, to a file that already holds a nick; that
        // nick later tells whether the file was kept or replaced.
        ASSERT_EQ(runSql(path, c.sql), SQLITE_OK);
        LogCapture log;
        stage::Store store;
        // Declared before the open, so the table's shape is judged while the file is being opened.
        // The open succeeds even for a bad shape, because a fresh file takes the old one's place.
        store.declareRecordTable("hands");
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(filesStartingWith(dir.path(), "shape.db.broken-").size(), c.kept ? 0u : 1u);
        EXPECT_EQ(store.getText("nick"), c.kept ? "Ace" : "");
        if (c.kept) {
            EXPECT_TRUE(log.lines.empty()) << log.all();
        } else {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("another schema (table hands with other columns)"), std::string::npos)
                << log.all();
        }
        // Id 1 fits both outcomes: the kept table has no rows yet, and the fresh file starts anew.
        EXPECT_EQ(store.appendRecord("hands", 1, 0, "fresh", 10), 1);
        EXPECT_EQ(store.records("hands", INT64_MAX, 0, 10).at(0).body, "fresh");
    }
}

TEST(StoreRecords, AFileThatCannotBeWrittenKeepsRecordsForTheRunAfterItsOwn) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/ro.db";
    {
        stage::Store store(path);
        store.declareRecordTable("hands");
        store.appendRecord("hands", 1, 0, "old", 10);
    }
    // Must come after the block above, which still has to write record 1 to the file.
    ReadOnlyPath readOnly(path);
    if (!readOnly.reason().empty()) GTEST_SKIP() << readOnly.reason();
    LogCapture log;
    stage::Store store;
    store.declareRecordTable("hands");
    // False here means the file takes no writes; the store still reads it and accepts records.
    EXPECT_FALSE(store.open(path));
    EXPECT_TRUE(store.isReadOnly());
    // Numbering goes on from the file's record 1, so records held in memory sort as newer than
    // those in the file and one list can merge both.
    EXPECT_EQ(store.appendRecord("hands", 1, 0, "new", 10), 2);
    EXPECT_EQ(store.appendRecord("hands", 1, 0, "newer", 10), 3);
    const auto all = store.records("hands", INT64_MAX, 0, 10);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].body, "newer");
    EXPECT_EQ(all[2].body, "old");
    EXPECT_EQ(log.lines.size(), 1u) << log.all();
}

}  // namespace
