/*
 * Runs stage::Store against real database files and checks what comes back, both through the store
 * and by looking at the files themselves. A small table of keys and typed values drives the round
 * trip, written by one helper and read back by another. The other tests cover reads of the wrong
 * kind, where the data directory lies, files the store cannot use, the write-ahead log, killed
 * processes and threads. Those that touch disk first create a ScopedDataDir, so their files stay
 * in a directory of their own. Tests that edit the shared store's file from outside first move
 * that store to memory.
 */
#include "stage/services/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "stage/base/Log.h"
#include "StoreFiles.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/DataDirectory.h"

namespace {

using namespace storetest;

// Bytes 1 to 255 in order, so quotes, control characters and sequences that are not valid UTF-8
// all occur. Zero is left out because the table has a separate case for it.
std::string awkwardBytes() {
    std::string s;
    for (int c = 1; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}

using Value = std::variant<bool, std::int64_t, double, std::string>;

// The alternative held by `value` picks the setter and getter used, so table entries spell out
// their type, as in std::int64_t{0}.
struct RoundTrip {
    const char* name;
    std::string key;
    Value value;
};

// Keys must be distinct: the whole table is written before any of it is read, so a repeated key
// would overwrite the earlier case. The text with a NUL passes its length, 3, because building it
// from the literal alone would stop after "a".
const std::vector<RoundTrip>& roundTrips() {
    static const std::vector<RoundTrip> cases = {
        {"bool true", "b1", true},
        {"bool false", "b0", false},
        {"integer zero", "i0", std::int64_t{0}},
        {"integer negative", "ineg", std::int64_t{-1}},
        {"integer five billion", "i5e9", std::int64_t{5'000'000'000}},
        {"integer max", "imax", std::numeric_limits<std::int64_t>::max()},
        {"integer min", "imin", std::numeric_limits<std::int64_t>::min()},
        {"double third", "dthird", 1.0 / 3.0},
        {"double tiny", "dtiny", std::numeric_limits<double>::denorm_min()},
        {"double huge negative", "dhuge", -1e300},
        {"double infinity", "dinf", std::numeric_limits<double>::infinity()},
        {"text empty", "tempty", std::string()},
        {"text quotes and SQL", "tsql", std::string("it's \"quoted\"'); DROP TABLE kv; --")},
        {"text ten thousand chars", "tlong", std::string(10'000, 'x') + "end"},
        {"text emoji", "temoji", std::string("\xF0\x9F\x83\x8F joker \xF0\x9F\x98\x80")},
        {"text every non-NUL byte", "tbytes", awkwardBytes()},
        {"text with NUL", "tnul", std::string("a\0b", 3)},
        {"key empty", "", std::string("value under the empty key")},
        {"key with quotes", "k'\"; --", std::int64_t{7}},
        {"key emoji", "\xF0\x9F\x82\xA1", 2.5},
    };
    return cases;
}

// Calls the setter that matches the held type. The branches need `if constexpr`, since the lambda
// is compiled for each alternative and a string would not compile as an argument to setBool.
void setValue(stage::Store& store, const RoundTrip& c) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Starts false, so an alternative added to Value without a branch here fails the test
            // instead of passing unnoticed.
            bool ok = false;
            if constexpr (std::is_same_v<T, bool>) ok = store.setBool(c.key, v);
            if constexpr (std::is_same_v<T, std::int64_t>) ok = store.setInteger(c.key, v);
            if constexpr (std::is_same_v<T, double>) ok = store.setDouble(c.key, v);
            if constexpr (std::is_same_v<T, std::string>) ok = store.setText(c.key, v);
            EXPECT_TRUE(ok) << c.name;
        },
        c.value);
}

void expectValue(const stage::Store& store, const RoundTrip& c) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The fallbacks differ from every stored value, so a miss cannot pass.
            if constexpr (std::is_same_v<T, bool>) {
                EXPECT_EQ(store.getBool(c.key, !v), v) << c.name;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // Flipping the lowest bit gives a different number without overflow, even at the
                // limits: the maximum becomes one less, the minimum one more.
                EXPECT_EQ(store.getInteger(c.key, v ^ 1), v) << c.name;
            } else if constexpr (std::is_same_v<T, double>) {
                // An exact comparison, so a double that lost digits on the way through the file,
                // such as 1/3, would fail. A NaN case could not use it, as NaN is unequal to
                // itself.
                EXPECT_EQ(store.getDouble(c.key, 42.0), v) << c.name;
            } else {
                EXPECT_EQ(store.getText(c.key, "fallback"), v) << c.name;
            }
        },
        c.value);
}

TEST(Store, EveryKindAndAwkwardTextRoundTripsThroughTheFile) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/roundtrip.db";
    {
        // This store closes at the end of the block, so the values checked after reopening come
        // from the file and not from its memory.
        stage::Store store(path);
        ASSERT_FALSE(store.isInMemory());
        for (const RoundTrip& c : roundTrips()) setValue(store, c);
        for (const RoundTrip& c : roundTrips()) expectValue(store, c);
    }
    stage::Store reopened(path);
    ASSERT_EQ(reopened.path(), path);
    for (const RoundTrip& c : roundTrips()) expectValue(reopened, c);
}

TEST(Store, AbsentKeysAndOtherKindsReadAsTheFallback) {
    stage::Store store;  // in memory
    EXPECT_TRUE(store.getBool("missing", true));
    EXPECT_EQ(store.getInteger("missing", -5), -5);
    EXPECT_EQ(store.getDouble("missing", 0.25), 0.25);
    EXPECT_EQ(store.getText("missing", "dflt"), "dflt");
    EXPECT_FALSE(store.contains("missing"));

    store.setText("text", "123");
    store.setDouble("whole", 5e9);
    store.setDouble("fraction", 2.5);
    store.setDouble("toolarge", 1e19);
    store.setInteger("count", 3);

    // Text is not parsed as a number: "123" gives the fallback, although SQLite's own column
    // conversion would turn it into 123.
    EXPECT_EQ(store.getInteger("text", -1), -1);
    EXPECT_FALSE(store.getBool("text", false));
    EXPECT_EQ(store.getDouble("text", -1.0), -1.0);
    // A double reads as an integer only if nothing is lost: 5e9 is whole and fits, 2.5 has a
    // fraction, and 1e19 lies above the 64-bit maximum of about 9.22e18.
    EXPECT_EQ(store.getInteger("whole", -1), 5'000'000'000);
    EXPECT_EQ(store.getInteger("fraction", -1), -1);
    EXPECT_EQ(store.getInteger("toolarge", -1), -1);
    // Integers do convert to a double, and to a bool where 3 counts as true, but not to text.
    EXPECT_EQ(store.getDouble("count", -1.0), 3.0);
    EXPECT_TRUE(store.getBool("count", false));
    EXPECT_EQ(store.getText("count", "no"), "no");
}

TEST(Store, SetReplacesAndRemoveForgets) {
    stage::Store store;
    store.setInteger("k", 1);
    // A set replaces the kind along with the value, so the integer read below finds no trace of
    // the earlier 1.
    store.setText("k", "now a text");
    EXPECT_EQ(store.getText("k"), "now a text");
    EXPECT_EQ(store.getInteger("k", -1), -1);
    EXPECT_TRUE(store.remove("k"));
    EXPECT_FALSE(store.contains("k"));
    EXPECT_EQ(store.getText("k", "gone"), "gone");
    // Removing a key that does not exist counts as success.
    EXPECT_TRUE(store.remove("never there"));
}

TEST(Store, SharedStoreLivesInTheDataDirectory) {
    stage::ScopedDataDir dir{kApp};
    stage::Store& shared = stage::Store::shared();
    EXPECT_EQ(shared.path(), dir.storePath());
    EXPECT_TRUE(shared.setText("where", "here"));
    EXPECT_TRUE(fs::exists(dir.storePath()));
    // Opened while the shared store still has the file, so the value must already be visible to a
    // second connection without a flush or close.
    stage::Store other(dir.storePath());
    EXPECT_EQ(other.getText("where"), "here");
}

// An unset optional means the variable is removed from the environment; an empty string means it
// is set but empty. The rule has to cope with both.
struct DirectoryCase {
    const char* name;
    std::optional<std::string> dataDir, xdg, home;
    std::string expected;
};

// The rule for this game's name; the store file is "<app>.db" in the directory.
TEST(DataDirectory, FollowsTheOverrideThenXdgThenHome) {
    const DirectoryCase cases[] = {
        {"override wins", "/data/ns", "/xdg", "/home/u", "/data/ns"},
        {"empty override is ignored", "", "/xdg", "/home/u", "/xdg/nineseats"},
        {"xdg data home", std::nullopt, "/xdg", "/home/u", "/xdg/nineseats"},
        {"relative xdg is ignored", std::nullopt, "rel/xdg", "/home/u", "/home/u/.local/share/nineseats"},
        {"home", std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/nineseats"},
    };
    // The order here must match `values` in the loop below, since both are indexed by the same i.
    const char* names[] = {"NINESEATS_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // Copies of the values, because a pointer from getenv may go stale once setenv runs. An empty
    // optional records that the variable was not set, so it can be unset again.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = getenv(names[i])) saved[i] = v;
    for (const DirectoryCase& c : cases) {
        const std::optional<std::string>* values[] = {&c.dataDir, &c.xdg, &c.home};
        for (int i = 0; i < 3; ++i) {
            if (*values[i]) setenv(names[i], (*values[i])->c_str(), 1);
            else unsetenv(names[i]);
        }
        // These checks are EXPECT and not ASSERT: an ASSERT would return at once, skip the restore
        // below and leave later tests with a changed environment.
        EXPECT_EQ(stage::DataDirectory::forApp("nineseats"), c.expected) << c.name;
        EXPECT_EQ(stage::Store::pathForApp("nineseats"), c.expected + "/nineseats.db") << c.name;
        // Another program's variable does not move this one.
        EXPECT_NE(stage::DataDirectory::forApp("othergame"), c.expected) << c.name;
    }
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST(DataDirectory, OverrideVariableIsTheNameInCapitals) {
    EXPECT_EQ(stage::DataDirectory::overrideVariable("nineseats"), "NINESEATS_DATA_DIR");
    // Letters are capitalised, digits stay, and the hyphen here and the spaces below become
    // underscores.
    EXPECT_EQ(stage::DataDirectory::overrideVariable("stage-test"), "STAGE_TEST_DATA_DIR");
    EXPECT_EQ(stage::DataDirectory::overrideVariable("My App 2"), "MY_APP_2_DATA_DIR");
    // An empty name gives an empty directory and an empty path, not a path such as "/.db".
    EXPECT_EQ(stage::DataDirectory::forApp(""), "");
    EXPECT_EQ(stage::Store::pathForApp(""), "");
}

TEST(Store, GarbageFileIsMovedAsideAndAFreshStoreTakesItsPlace) {
    stage::ScopedDataDir dir{kApp};
    // The shared store may have this very file open, so it lets go before the file is overwritten
    // underneath it.
    stage::Store::shared().openInMemory();
    const std::string garbage = "this is no database\x01\x02\x03" + std::string(5000, '\xAB');
    writeFile(dir.storePath(), garbage);
    writeFile(dir.storePath() + "-wal", "stale log");

    LogCapture log;
    stage::Store store(dir.storePath());
    EXPECT_FALSE(store.isInMemory());
    EXPECT_EQ(store.getText("anything", "fresh"), "fresh");
    EXPECT_TRUE(store.setInteger("after", 9));
    EXPECT_EQ(store.getInteger("after", 0), 9);

    const auto aside = filesStartingWith(dir.path(), fs::path(dir.storePath()).filename().string() + ".broken-");
    ASSERT_EQ(aside.size(), 2u) << "the broken file and its log are both kept";
    // Directory order is unspecified, so the two files are told apart by their contents.
    int kept = 0;
    for (const fs::path& p : aside) {
        if (readFile(p) == garbage) ++kept;
        if (readFile(p) == "stale log") {
            // The log keeps its "-wal" ending, the suffix by which SQLite pairs a log with its
            // database.
            EXPECT_EQ(p.string().substr(p.string().size() - 4), "-wal");
        }
    }
    EXPECT_EQ(kept, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("moved"), std::string::npos) << log.lines[0];
}

TEST(Store, SecondBrokenFileGetsItsOwnAsideName) {
    stage::ScopedDataDir dir{kApp};
    stage::Store::shared().openInMemory();
    LogCapture log;
    // The two rounds follow each other closely, so a name built from a coarse time alone could
    // repeat. Finding two files afterwards shows that the second did not replace the first.
    for (const char* bytes : {"first garbage", "second garbage"}) {
        writeFile(dir.storePath(), std::string(bytes) + std::string(600, '!'));
        stage::Store store(dir.storePath());
        EXPECT_FALSE(store.isInMemory());
    }
    EXPECT_EQ(filesStartingWith(dir.path(), fs::path(dir.storePath()).filename().string() + ".broken-").size(), 2u);
}

TEST(Store, DatabaseOfAnotherShapeIsMovedAsideAndKept) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/foreign.db";
    {
        // Another program's database: a "kv" table without our columns.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // This is a valid SQLite database, so only its columns can show that it does not belong to
        // the store.
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(a, b, c); INSERT INTO kv VALUES(1, 2, 3)", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    LogCapture log;
    {
        stage::Store store(path);
        EXPECT_FALSE(store.isInMemory());
        EXPECT_TRUE(store.setText("x", "y"));
    }
    EXPECT_EQ(log.lines.size(), 1u);
    const auto aside = filesStartingWith(dir.path(), "foreign.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(aside[0].c_str(), &db), SQLITE_OK);
    // Naming the original columns makes the query fail if the file set aside had been altered to
    // the store's own shape.
    EXPECT_EQ(sqlite3_exec(db, "SELECT a, b, c FROM kv", nullptr, nullptr, nullptr), SQLITE_OK) << "kept intact";
    sqlite3_close(db);

    // The fresh store is our own shape and reopens without a word.
    log.lines.clear();
    stage::Store again(path);
    EXPECT_EQ(again.getText("x"), "y");
    EXPECT_TRUE(log.lines.empty());
}

TEST(Store, UnusablePlaceFallsBackToMemory) {
    stage::ScopedDataDir dir{kApp};
    writeFile(dir.path() + "/plainfile", "not a directory");
    LogCapture log;
    // A path below a regular file cannot be created even by root, which a test based on
    // permissions could not rely on.
    stage::Store store(dir.path() + "/plainfile/sub/store.db");
    EXPECT_TRUE(store.isInMemory());
    EXPECT_TRUE(store.setText("still", "works"));
    EXPECT_EQ(store.getText("still"), "works");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(readFile(dir.path() + "/plainfile"), "not a directory");
}

TEST(Store, FlushCheckpointsTheLogIntoTheFile) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/flush.db";
    stage::Store store(path);
    store.setText("k", std::string(20000, 'z'));
    // The store must stay open here and below, because SQLite normally deletes the log when the
    // last connection closes and file_size would then throw.
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
    store.flush();
    // Zero length shows that the log was truncated; a plain checkpoint copies the pages but leaves
    // the log at its size.
    EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
    EXPECT_EQ(store.getText("k").size(), 20000u);
}

// The child sets one value and is killed the moment the set returns.
TEST(Store, ValueSurvivesSigkillRightAfterTheSet) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/durable.db";
    // Forked before this process opens the file, since an SQLite connection must not be carried
    // across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        stage::Store store(path);
        const bool ok = store.setText("bonusTimeStamp", "set just before the kill");
        // SIGKILL runs no destructor, so nothing is closed or flushed and only what setText itself
        // wrote can survive.
        if (ok) kill(getpid(), SIGKILL);
        // Reached only if the set failed. The normal exit makes WIFSIGNALED false in the parent,
        // and _exit keeps the child from running on into the rest of the tests.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child's set failed";
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    stage::Store store(path);
    EXPECT_EQ(store.getText("bonusTimeStamp"), "set just before the kill");
}

// The child reports each finished set through a pipe; the parent kills it mid-stream.
// Every set that was reported must be there afterwards.
TEST(Store, EveryReturnedSetSurvivesAKillAtAnyMoment) {
    stage::ScopedDataDir dir{kApp};
    const std::string path = dir.path() + "/stream.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        stage::Store store(path);
        for (std::int64_t i = 0;; ++i) {
            // Keys repeat every 50 sets, so set 70 overwrites "n20", which set 20 wrote.
            if (!store.setInteger("n" + std::to_string(i % 50), i)) _exit(3);
            // Sent only after the set has returned. A write this small to a pipe is not split, so
            // the parent reads whole numbers.
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
        }
    }
    // Without this the parent would hold a write end itself, and its read would block forever if
    // the child ended early.
    close(fds[1]);
    std::int64_t last = -1, i = 0;
    while (last < 120 && read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) last = i;
    kill(child, SIGKILL);
    int status = 0;
    // Waiting comes before reopening, because the child's claim on the file is released only when
    // the process has ended.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(fds[0]);
    ASSERT_GE(last, 120);

    // With last at 120, the loop checks sets 71 to 120, which fall on 50 different keys. Set 121
    // may also have landed, turning "n21" from 71 into 121, hence a lower bound and not equality.
    stage::Store store(path);
    // Each of the last 50 reported sets wrote its own key; later unreported ones may
    // have landed too, but nothing older than what was reported.
    for (std::int64_t k = last - 49; k <= last; ++k)
        EXPECT_GE(store.getInteger("n" + std::to_string(k % 50), -1), k) << "set " << k << " was lost";
}

TEST(Store, ManyThreadsShareOneStore) {
    stage::ScopedDataDir dir{kApp};
    stage::Store store(dir.path() + "/threads.db");
    constexpr int kThreads = 4;
    constexpr int kSets = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < kSets; ++i) {
                // One key per thread makes the final value certain: each thread's last set is 39,
                // however the threads interleave.
                const std::string key = "t" + std::to_string(t);
                store.setInteger(key, i);
                store.getInteger(key, -1);
                // Nothing sets this key; the read only adds contention between the threads.
                store.getText("shared");
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(store.getInteger("t" + std::to_string(t), -1), kSets - 1);
}

}  // namespace
