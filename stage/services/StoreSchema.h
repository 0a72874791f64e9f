#pragma once
// Whether the tables of a store file are the store's own, judged by what SQLite says the
// file holds (the table's columns, its key and its indexes) rather than by the text of
// the statements that made them: a file made by another tool with other spacing or letter
// case, or with an extra plain index, is as good as one the store made.
//
// The key-value table is "kv" with exactly two columns: "key", the text primary key
// compared byte for byte, and "value" with no type of its own (so every kind of value is
// stored as it was given), in a table with row ids. Besides it a file may hold only
// indexes on kv that cannot refuse or drop a row (not unique), record tables of the
// store's shape (RecordTable::shapeProblem) and SQLite's own tables.

#include <string>

struct sqlite3;

namespace stage {

class StoreSchema {
public:
    struct Verdict {
        int code = 0;          // SQLITE_OK when judged (whatever the verdict), else the error that stopped it
        bool hasTable = false;  // the store's table is there (and is ours)
        std::string problem;    // why the file is not a store of ours; empty when it is
    };

    // Reads the schema of the open connection `db`.
    static Verdict judge(sqlite3* db);

    StoreSchema() = delete;
};

}  // namespace stage
