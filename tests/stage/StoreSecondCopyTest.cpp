// A second running copy of the program: while another process holds a store on the file,
// even idle, a store opened on it reads the file and keeps its changes in memory; the claim
// goes with the process that holds it, however it ends, and stores of one process share it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RunningCopy.h"
#include "StoreFiles.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Store.h"

namespace {

using namespace storetest;
using enginetest::RunningCopy;

constexpr std::int64_t kChips = 5'000'000'000;

class StoreSecondCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Store store(path);
        ASSERT_FALSE(store.isReadOnly());
        ASSERT_FALSE(store.isInMemory());
        store.setText("nick", "Ace");
        store.setInteger("chips", kChips);
    }

    // The lock files beside the store.
    std::vector<fs::path> lockFiles() const { return filesStartingWith(dir.path(), "good.db.lock"); }

    // Whether some open file description holds the lock on the lock file.
    bool claimHeld() const {
        const int fd = ::open((path + ".lock").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }

    // Opens `path` here, expecting to be the one that writes it: the change reaches the file.
    void expectWritable(const std::string& expectedLog) {
        LogCapture log;
        stage::Store store(path);
        EXPECT_FALSE(store.isReadOnly());
        EXPECT_FALSE(store.isInMemory());
        EXPECT_TRUE(store.setText("parent", "kept"));
        EXPECT_EQ(rawText(path, "parent"), "kept");
        EXPECT_EQ(log.all(), expectedLog);
    }

    stage::ScopedDataDir dir{kApp};
    std::string path = dir.path() + "/good.db";
};

TEST_F(StoreSecondCopyTest, IdleCopyElsewhereGivesAReadOnlyViewThatLeavesTheFileAlone) {
    RunningCopy copy(path, "copy", "running");
    ASSERT_EQ(copy.state(), 'w');
    const std::string bytes = readFile(path), log = readFile(path + "-wal");
    {
        LogCapture lines;
        stage::Store store(path);
        EXPECT_TRUE(store.isReadOnly());
        EXPECT_FALSE(store.isInMemory());
        // The file's values, those the copy wrote after it opened included.
        EXPECT_EQ(store.getText("nick"), "Ace");
        EXPECT_EQ(store.getInteger("chips", 0), kChips);
        EXPECT_EQ(store.getText("copy"), "running");
        // Every set is held, in memory.
        EXPECT_TRUE(store.setText("nick", "Bo"));
        EXPECT_TRUE(store.setInteger("chips", 7));
        EXPECT_TRUE(store.setBool("sfx", false));
        EXPECT_TRUE(store.remove("copy"));
        EXPECT_EQ(store.getText("nick"), "Bo");
        EXPECT_EQ(store.getInteger("chips", 0), 7);
        EXPECT_FALSE(store.getBool("sfx", true));
        EXPECT_FALSE(store.contains("copy"));
        store.flush();
        ASSERT_EQ(lines.lines.size(), 1u) << lines.all();
        EXPECT_NE(lines.lines[0].find("another copy"), std::string::npos) << lines.lines[0];
        EXPECT_NE(lines.lines[0].find("will not be kept"), std::string::npos) << lines.lines[0];
    }
    EXPECT_EQ(readFile(path), bytes) << "the read-only copy changed the file";
    EXPECT_EQ(readFile(path + "-wal"), log) << "the read-only copy changed the log";
    EXPECT_EQ(rawText(path, "nick"), "Ace");
    EXPECT_EQ(rawText(path, "copy"), "running");
    EXPECT_TRUE(filesStartingWith(dir.path(), "good.db.broken-").empty());

    // The copy went on writing undisturbed, and once it has gone the file is ours.
    ASSERT_TRUE(copy.finish());
    EXPECT_TRUE(lockFiles().empty()) << "the copy left its lock file behind";
    expectWritable("");
    EXPECT_EQ(rawText(path, RunningCopy::kAfterKey), RunningCopy::kAfterValue);
    EXPECT_EQ(rawText(path, "chips"), std::to_string(kChips)) << "a change of the read-only copy reached the file";
}

// The copy that writes ends first; the read-only view, last on the file, still writes
// nothing as it closes (no checkpoint, no removal of the log).
TEST_F(StoreSecondCopyTest, ReadOnlyViewOutlivingTheCopyStillWritesNothing) {
    RunningCopy copy(path, "copy", "running");
    ASSERT_EQ(copy.state(), 'w');
    std::string bytes, log;
    {
        LogCapture lines;
        stage::Store store(path);
        ASSERT_TRUE(store.isReadOnly());
        ASSERT_TRUE(copy.finish());
        bytes = readFile(path);
        log = readFile(path + "-wal");
        EXPECT_EQ(store.getText(RunningCopy::kAfterKey), RunningCopy::kAfterValue);
        EXPECT_TRUE(store.setText("nick", "Bo"));
        store.flush();
    }
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(readFile(path + "-wal"), log);
    EXPECT_TRUE(lockFiles().empty());
    expectWritable("");
    EXPECT_EQ(rawText(path, "nick"), "Ace");
}

TEST_F(StoreSecondCopyTest, CopyKilledWithSigkillFreesTheClaim) {
    RunningCopy copy(path, "copy", "running");
    ASSERT_EQ(copy.state(), 'w');
    ASSERT_TRUE(copy.killHard());
    // Its lock file stays; the lock on it went with the process.
    EXPECT_EQ(lockFiles().size(), 1u);
    expectWritable("");
    EXPECT_EQ(rawText(path, "copy"), "running");
    EXPECT_TRUE(lockFiles().empty()) << "the stale lock file was not cleared by its next owner";
}

struct LetGoCase {
    const char* name;
    std::function<void(stage::Store&, const std::string& elsewhere)> letGo;
};

// However a store leaves its file, the claim goes with it: another copy may write it.
TEST_F(StoreSecondCopyTest, StoreLeavingItsFileLetsAnotherCopyWriteIt) {
    const LetGoCase cases[] = {
        {"moved to memory", [](stage::Store& s, const std::string&) { s.openInMemory(); }},
        {"moved to another file", [](stage::Store& s, const std::string& elsewhere) { s.open(elsewhere); }},
        {"re-opened, then moved to memory",
         [](stage::Store& s, const std::string&) {
             EXPECT_TRUE(s.open(s.path()));
             s.openInMemory();
         }},
    };
    const std::string elsewhere = dir.path() + "/other.db";
    for (const LetGoCase& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Store store(path);
        ASSERT_FALSE(store.isReadOnly());
        c.letGo(store, elsewhere);
        EXPECT_TRUE(lockFiles().empty());
        RunningCopy copy(path, "copy", c.name);
        EXPECT_EQ(copy.state(), 'w');
        EXPECT_TRUE(copy.finish());
        EXPECT_EQ(rawText(path, "copy"), c.name);
    }
}

TEST_F(StoreSecondCopyTest, StoresOfOneProcessShareTheClaim) {
    // A forked copy would share this process's claim, so the kernel is asked directly.
    stage::Store first(path);
    {
        stage::Store second(path);
        EXPECT_FALSE(first.isReadOnly());
        EXPECT_FALSE(second.isReadOnly());
        EXPECT_TRUE(second.setText("second", "kept"));
        EXPECT_EQ(rawText(path, "second"), "kept");
    }
    EXPECT_TRUE(claimHeld()) << "the second store took the first one's claim with it";
    EXPECT_TRUE(first.setText("first", "kept"));
    EXPECT_EQ(rawText(path, "first"), "kept");
    // Closed and re-opened: still the writer, and no claim is left over afterwards.
    EXPECT_TRUE(first.open(path));
    EXPECT_TRUE(claimHeld());
    first.openInMemory();
    EXPECT_FALSE(claimHeld());
    expectWritable("");
    EXPECT_TRUE(lockFiles().empty());
}

TEST_F(StoreSecondCopyTest, SharedStoreReopenedOnItsFileStaysWritable) {
    stage::Store& shared = stage::Store::shared();
    ASSERT_EQ(shared.path(), dir.storePath());
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(shared.open(dir.storePath())) << "round " << round;
        EXPECT_TRUE(shared.setInteger("round", round));
        EXPECT_EQ(rawText(dir.storePath(), "round"), std::to_string(round));
    }
}

// Without a claim nothing is known about other copies, so the file is only read.
TEST_F(StoreSecondCopyTest, LockFileThatCannotBeMadeGivesAReadOnlyView) {
    // A dangling link: the lock file would have to be made in a folder that is not there.
    fs::create_symlink(dir.path() + "/missing/good.db.lock", path + ".lock");
    const std::string bytes = readFile(path);
    {
        LogCapture log;
        stage::Store store(path);
        EXPECT_TRUE(store.isReadOnly());
        EXPECT_EQ(store.getText("nick"), "Ace");
        EXPECT_TRUE(store.setText("nick", "Bo"));
        EXPECT_EQ(store.getText("nick"), "Bo");
        ASSERT_EQ(log.lines.size(), 1u) << log.all();
        EXPECT_NE(log.lines[0].find("lock file"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("will not be kept"), std::string::npos) << log.lines[0];
    }
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(rawText(path, "nick"), "Ace");
    EXPECT_TRUE(fs::is_symlink(path + ".lock"));
}

}  // namespace
