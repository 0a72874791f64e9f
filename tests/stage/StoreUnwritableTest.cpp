// A sound store file that cannot be written: it is read as it is, never changed or moved
// aside, and changes live in memory. Each case makes the condition for real: a read-only
// file or folder, a side file in the way, a lock held by another process, a file size
// limit, a full file system.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "ReadOnlyPath.h"
#include "StoreFiles.h"
#include "stage/headless/ScopedDataDir.h"
#include "stage/services/Store.h"

namespace {

using namespace storetest;

// Larger than 32 bits can hold (the unsigned limit is 4,294,967,295), so a value cut down to 32
// bits on its way in or out would not compare equal.
constexpr std::int64_t kChips = 5'000'000'000;

// Makes a good store at `path` holding a nick and chips, closed, and returns its bytes.
std::string makeGoodStore(const std::string& path) {
    {
        // The inner block destroys the store before the file is read, so the returned bytes are
        // those of a closed store and can serve as the reference for later comparisons.
        stage::Store store(path);
        store.setText("nick", "Ace");
        store.setInteger("chips", kChips);
    }
    return readFile(path);
}

// Opens the good store at `path` where it cannot be written; what went wrong, or empty.
std::string expectReadOnlyView(const std::string& path) {
    // Capturing starts before the store is built, because the line that says changes will not be
    // kept may already be logged while opening.
    LogCapture log;
    stage::Store store(path);
    // The two states are told apart first: a store in memory has given up on the file, while a
    // read-only one must still show what the file holds.
    if (store.isInMemory()) return "fell back to memory: " + log.all();
    if (!store.isReadOnly()) return "opened for writing";
    if (store.getText("nick") != "Ace" || store.getInteger("chips", 0) != kChips) return "stored values lost";
    // Each change has to report success and be visible at once, although nothing may reach the
    // file. The fallback 0 differs from 7, so a lost value cannot pass as the new one.
    if (!store.setInteger("chips", 7) || store.getInteger("chips", 0) != 7) return "change not seen";
    if (!store.setText("new", "x") || store.getText("new") != "x") return "new key not seen";
    if (!store.remove("nick") || store.contains("nick")) return "removal not seen";
    // Flushing comes before the lines are counted, so a write tried here that failed with a
    // message of its own would show up as a second line.
    store.flush();
    if (log.lines.size() != 1 || log.lines[0].find("will not be kept") == std::string::npos)
        return "expected one line saying changes will not be kept, got:\n" + log.all();
    return {};
}

// Runs `body` in a child process; its answer, or how the child died.
std::string inChild(const std::function<std::string()>& body) {
    // The child sends its answer through a pipe because a failed expectation or a string in the
    // child's memory would not reach the parent after the fork.
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(fds[0]);
        const std::string answer = body();
        const ssize_t written = write(fds[1], answer.data(), answer.size());
        // _exit ends the child without running exit handlers or flushing stdio buffers copied from
        // the parent, so the test runner's own cleanup and output do not happen twice.
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    // The parent must give up its copy of the write end: while one stays open, read() below waits
    // for more and never reports the end.
    close(fds[1]);
    std::string answer;
    char buf[256];
    // A read may return only part of the answer, so pieces are joined until read() gives 0 at the
    // end or a negative value on error. An answer of 600 bytes takes at least three rounds.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained. The other way round, a child blocked on a full pipe
    // and a parent waiting for its exit would hang each other.
    waitpid(child, &status, 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action kills the process. The size
    // limit tests expect an empty answer, so such a death makes them fail with the signal number.
    if (WIFSIGNALED(status)) return "child killed by signal " + std::to_string(WTERMSIG(status));
    return answer;
}

// Holds the write lock of the database at `path` in a child process while it lives.
class LockHolder {
public:
    // Two pipes keep the processes in step: `ready` brings back one byte telling whether the lock
    // was taken, and `release` never carries data, its closing being the signal to let go. The
    // constructor returns only after the answer, so the lock is held by then if locked() is true.
    explicit LockHolder(const std::string& path) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            // Without this close the child would hold a write end of the pipe it waits on, and its
            // read below would never see the end.
            close(release[1]);
            sqlite3* db = nullptr;
            // BEGIN EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first
            // statement that needs it.
            const bool locked = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char answer = locked ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(1);
            char c;
            // Blocks until the parent closes its end. A parent that dies closes it too, so the
            // child does not linger with the lock.
            while (read(release[0], &c, 1) > 0) {
            }
            // Nothing was changed in the transaction, and rolling it back leaves the stored
            // content as it was for the byte comparison that follows.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        // With the parent's write end closed, a child that dies before answering makes the read
        // below return 0 and locked_ stay false, instead of hanging the test.
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char answer = 'n';
        locked_ = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~LockHolder() { letGo(); }
    // A copy would close the same descriptor and wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return locked_; }
    // Closing must come before waiting, since the child exits only once the pipe is closed. On
    // return the child is gone and its lock with it. The fields go back to -1, so the destructor
    // may call this again after a test has done so.
    void letGo() {
        if (release_ >= 0) close(release_);
        release_ = -1;
        if (child_ > 0) waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

class StoreUnwritableTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Store::shared().openInMemory();
        bytes = makeGoodStore(path);
        // An empty reference would make the later comparison worthless, so the test stops here.
        ASSERT_FALSE(bytes.empty());
    }
    // The file is byte for byte what it was, still in its place, with nothing moved aside.
    void expectUntouched() {
        // Bytes are compared before rawText looks into the database, so that look cannot affect
        // the comparison.
        EXPECT_EQ(readFile(path), bytes) << "the store file was changed";
        EXPECT_TRUE(filesStartingWith(dir.path(), "good.db.broken-").empty()) << "a sound file was moved aside";
        EXPECT_EQ(rawText(path, "nick"), "Ace");
    }

    stage::ScopedDataDir dir{kApp};
    // Built from `dir`, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::string path = dir.path() + "/good.db";
    std::string bytes;
};

TEST_F(StoreUnwritableTest, ReadOnlyFileIsReadAsItIs) {
    {
        // A non-empty reason means the condition could not be made here, and the test is skipped
        // rather than passed without having tried anything.
        ReadOnlyPath readOnly(path);
        if (!readOnly.reason().empty()) GTEST_SKIP() << readOnly.reason();
        EXPECT_EQ(expectReadOnlyView(path), "");
    }
    expectUntouched();
}

TEST_F(StoreUnwritableTest, ReadOnlyFolderIsReadAsItIs) {
    const std::string sub = dir.path() + "/locked";
    std::filesystem::create_directory(sub);
    const std::string inside = sub + "/good.db";
    // The store now lives in the subfolder, so the fixture's expectUntouched(), which looks at the
    // old path, does not fit and the same checks are made on `inside`.
    std::filesystem::rename(path, inside);
    {
        ReadOnlyPath readOnly(sub);
        if (!readOnly.reason().empty()) GTEST_SKIP() << readOnly.reason();
        EXPECT_EQ(expectReadOnlyView(inside), "");
        EXPECT_EQ(readFile(inside), bytes);
        EXPECT_TRUE(filesStartingWith(sub, "good.db.broken-").empty());
    }
    EXPECT_EQ(rawText(inside, "nick"), "Ace");
}

TEST_F(StoreUnwritableTest, SideFileInTheWayIsNotTheFilesFault) {
    // SQLite keeps its write-ahead log in a file with this suffix, and a directory of that name
    // cannot be opened as one. It is removed again before the file is inspected.
    std::filesystem::create_directory(path + "-wal");
    EXPECT_EQ(expectReadOnlyView(path), "");
    std::filesystem::remove(path + "-wal");
    expectUntouched();
}

TEST_F(StoreUnwritableTest, LockHeldByAnotherProcessAtOpenGivesAReadOnlyView) {
    LockHolder other(path);
    ASSERT_TRUE(other.locked());
    LogCapture log;
    EXPECT_EQ(expectReadOnlyView(path), "");
    // The lock is given up before the checks, which read the same file.
    other.letGo();
    expectUntouched();
}

TEST_F(StoreUnwritableTest, LockTakenDuringTheRunStopsFurtherTries) {
    LogCapture log;
    {
        stage::Store store(path);
        ASSERT_FALSE(store.isReadOnly());
        // Taken after the store has opened for writing, so the first change below is what runs
        // into the lock.
        LockHolder other(path);
        ASSERT_TRUE(other.locked());
        // The call succeeds although the file cannot take the value: the failed write turns the
        // store read-only and the value stays in memory.
        EXPECT_TRUE(store.setText("nick", "Bo"));
        EXPECT_TRUE(store.isReadOnly());
        EXPECT_EQ(store.getText("nick"), "Bo");
        other.letGo();
        // The lock is gone, but the store no longer tries: no stall, no second line.
        EXPECT_TRUE(store.setInteger("chips", 1));
        EXPECT_EQ(store.getInteger("chips", 0), 1);
        ASSERT_EQ(log.lines.size(), 1u) << log.all();
        EXPECT_NE(log.lines[0].find("will not be kept"), std::string::npos) << log.lines[0];
    }
    // Checked after the store is destroyed, so closing it must not write "Bo" or the new chips
    // either.
    expectUntouched();
}

TEST_F(StoreUnwritableTest, FileSizeLimitAtOpenGivesAReadOnlyView) {
    EXPECT_EQ(inChild([this] {
                  // Soft and hard limit are both one byte. An unprivileged process cannot raise a
                  // hard limit again, which is why the limit is set in a child that is thrown
                  // away.
                  const rlimit limit{1, 1};
                  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no size limit");
                  return expectReadOnlyView(path);
              }),
              "");
    expectUntouched();
}

TEST_F(StoreUnwritableTest, FileSizeLimitDuringTheRunKeepsChangesInMemory) {
    EXPECT_EQ(inChild([this] {
                  LogCapture log;
                  stage::Store store(path);
                  if (store.isReadOnly() || store.isInMemory()) return "not writable at first: " + log.all();
                  // Set only after the store opened for writing. The value below is 1,048,576
                  // bytes, 16 times the 65,536 allowed, so it cannot fit in the file whatever the
                  // file held before.
                  const rlimit limit{64 * 1024, 64 * 1024};
                  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no size limit");
                  const std::string big(1 << 20, 'b');
                  if (!store.setText("big", big) || store.getText("big") != big) return std::string("big value not seen");
                  if (!store.isReadOnly()) return std::string("still writing");
                  if (!store.setInteger("chips", 2) || store.getInteger("chips", 0) != 2) return std::string("no change");
                  if (log.lines.size() != 1) return "expected one line, got:\n" + log.all();
                  return std::string();
              }),
              "");
    expectUntouched();
    EXPECT_EQ(rawText(path, "big"), "<absent>");
}

TEST_F(StoreUnwritableTest, FileSizeLimitOnAFreshStoreLeavesNoEmptyFile) {
    const std::string fresh = dir.path() + "/fresh.db";
    EXPECT_EQ(inChild([&fresh] {
                  // Under a limit of zero a file can still be created but not grow. There is no
                  // earlier content to show, so the store has to end up in memory here, not
                  // read-only.
                  const rlimit limit{0, 0};
                  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no size limit");
                  LogCapture log;
                  stage::Store store(fresh);
                  if (!store.isInMemory()) return std::string("not in memory");
                  if (!store.setText("nick", "Cy") || store.getText("nick") != "Cy") return std::string("no change");
                  if (log.lines.size() != 1) return "expected one line, got:\n" + log.all();
                  return std::string();
              }),
              "");
    // The prefix also catches side files whose names start with the store's name.
    EXPECT_TRUE(filesStartingWith(dir.path(), "fresh.db").empty()) << "a failed start left files behind";
}

// A full file system of its own, mounted in a child's private mount namespace (needs
// root, or at least the right to make the namespace).
TEST_F(StoreUnwritableTest, FullDiskAtOpenGivesAReadOnlyView) {
    const std::string mountPoint = dir.path() + "/full";
    std::filesystem::create_directory(mountPoint);
    const std::string answer = inChild([&mountPoint] {
        // The mount is seen only in this namespace and goes away with the child. A child cannot
        // skip the parent's test, so it sends back "SKIP " and a reason, which the parent turns
        // into a skip.
        if (unshare(CLONE_NEWNS) != 0) return std::string("SKIP no mount namespace: ") + std::strerror(errno);
        // Mounts are made private first, as a shared root would pass the new mount on to the
        // parent's namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("SKIP cannot mount a small file system: ") + std::strerror(errno);
        const std::string inside = mountPoint + "/good.db";
        // Made while there is still room, and compared with its own bytes rather than the
        // fixture's.
        const std::string bytes = makeGoodStore(inside);
        // Fill what is left.
        {
            // Each block is flushed at once so that a full disk shows up in the loop condition. At
            // 4096 bytes a block, 256k has room for at most 64.
            std::FILE* filler = std::fopen((mountPoint + "/filler").c_str(), "wb");
            const std::string block(4096, 'f');
            while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
                   std::fflush(filler) == 0) {
            }
            if (filler) std::fclose(filler);
        }
        std::string result = expectReadOnlyView(inside);
        // Later checks run only while the result is empty, so the first failure is the one
        // reported.
        if (result.empty() && readFile(inside) != bytes) result = "the store file was changed";
        if (result.empty() && !filesStartingWith(mountPoint, "good.db.broken-").empty()) result = "moved aside";
        return result;
    });
    if (answer.rfind("SKIP ", 0) == 0) GTEST_SKIP() << answer.substr(5);
    EXPECT_EQ(answer, "");
    expectUntouched();
}

}  // namespace
