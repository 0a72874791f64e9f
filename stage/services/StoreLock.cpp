#include "stage/services/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace stage {
namespace {

// A holder removing the file between our open and our lock makes us try again; only a
// file replaced over and over exhausts these.
constexpr int kAttempts = 5;

std::string describe(int error) { return std::strerror(error); }

}  // namespace

struct StoreLock::Registry {
    struct Entry {
        int fd;
        int users;
        std::string path;
        pid_t owner;  // the process that took the lock; a forked child only borrows it
    };

    static std::shared_ptr<Registry> shared() {
        static const std::shared_ptr<Registry> registry = std::make_shared<Registry>();
        return registry;
    }

    std::mutex mutex;
    std::map<FileId, Entry> held;
};

StoreLock::StoreLock(std::shared_ptr<Registry> registry, FileId id) : registry_(std::move(registry)), id_(id) {}

std::string StoreLock::lockPathFor(const std::string& dbPath) { return dbPath + ".lock"; }

StoreLock::Result StoreLock::take(const std::string& dbPath) {
    const std::string lockPath = lockPathFor(dbPath);
    std::shared_ptr<Registry> registry = Registry::shared();
    std::lock_guard<std::mutex> guard(registry->mutex);
    Result r;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
        const int openError = errno;
        // flock does not care how the file is open: another user's lock file, or one on a
        // read-only mount, is locked through a descriptor that only reads.
        if (fd < 0) fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            r.message = "cannot make its lock file " + lockPath + " (" + describe(openError) + ")";
            return r;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            r.message = "cannot examine its lock file " + lockPath + " (" + describe(errno) + ")";
            ::close(fd);
            return r;
        }
        const FileId id{opened.st_dev, opened.st_ino};
        if (auto it = registry->held.find(id); it != registry->held.end()) {
            // This process holds it already (another Store on the same file).
            ::close(fd);
            ++it->second.users;
            r.outcome = Outcome::Taken;
            r.lock.reset(new StoreLock(registry, id));
            return r;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                r.outcome = Outcome::HeldElsewhere;
                r.message = "another process holds " + lockPath;
            } else {
                r.message = "cannot lock " + lockPath + " (" + describe(error) + ")";
            }
            return r;
        }
        struct stat named {};
        if (::stat(lockPath.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            registry->held.emplace(id, Registry::Entry{fd, 1, lockPath, ::getpid()});
            r.outcome = Outcome::Taken;
            r.lock.reset(new StoreLock(registry, id));
            return r;
        }
        // Its holder let go and removed it after we opened it: the name leads elsewhere now.
        ::close(fd);
    }
    r.message = "its lock file " + lockPath + " keeps being replaced";
    return r;
}

StoreLock::~StoreLock() {
    std::lock_guard<std::mutex> guard(registry_->mutex);
    const auto it = registry_->held.find(id_);
    if (it == registry_->held.end() || --it->second.users > 0) return;
    const Registry::Entry& entry = it->second;
    struct stat named {};
    // Removed while still locked, so that a taker that opened it in the meantime finds the
    // name gone and makes a new file; never a file that has replaced ours.
    if (entry.owner == ::getpid() && ::stat(entry.path.c_str(), &named) == 0 && named.st_dev == id_.device &&
        named.st_ino == id_.inode)
        ::unlink(entry.path.c_str());
    ::close(entry.fd);
    registry_->held.erase(it);
}

}  // namespace stage
