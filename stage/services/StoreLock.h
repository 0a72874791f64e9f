#pragma once
// One process's claim to write a store file, for Store: an exclusive, non-blocking
// flock(2) on the side file "<db>.lock", held while any Store of the process has that
// file open for writing. A second running copy of the program finds the claim taken and
// reads the file without writing; SQLite's own locks cannot tell it, as an idle
// connection holds none.
//
// Why a side file, and not a lock on the database itself: closing any descriptor of a
// file drops every POSIX lock the process holds on it, so a descriptor of our own on the
// database would, when closed, drop SQLite's locks there; an OFD write lock needs the
// file open for writing (a read-only file could not be claimed); and a broken file is
// renamed aside, taking a lock on its inode with it. A flock on a file of its own meets
// none of these, and the kernel frees it when the process dies, however it dies.
//
// What a reader might not assume:
//   - Within one process the claim is shared: every Store on the same file holds the one
//     lock (a process-wide registry, by the lock file's device and inode), so a store
//     opened again on its file, or a second Store beside it, is not locked out. The last
//     one to let go releases it.
//   - The lock file is removed when the claim is released, while still locked; a taker
//     that locked a file so removed sees that the name no longer leads to it and tries
//     again. A process that dies leaves the empty file behind; the next claim takes it
//     over and removes it in turn.
//   - A child made by fork() shares its parent's descriptor and so its lock; it never
//     removes the file, which stays its parent's.
//
// Thread-safe: the registry has a mutex of its own.

#include <sys/types.h>

#include <memory>
#include <string>

namespace stage {

class StoreLock {
public:
    enum class Outcome {
        Taken,          // this process may write the file
        HeldElsewhere,  // another process holds the claim: another copy is running
        Failed,         // the lock file cannot be made or locked; nothing is known
    };
    struct Result {
        std::unique_ptr<StoreLock> lock;  // set when Taken; the claim lasts while it lives
        Outcome outcome = Outcome::Failed;
        std::string message;  // what went wrong, for a log line
    };

    // Claims the database at `dbPath` for this process, without waiting.
    static Result take(const std::string& dbPath);
    // "<dbPath>.lock".
    static std::string lockPathFor(const std::string& dbPath);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    struct Registry;
    struct FileId {
        dev_t device;
        ino_t inode;
        bool operator<(const FileId& o) const {
            return device != o.device ? device < o.device : inode < o.inode;
        }
    };

    StoreLock(std::shared_ptr<Registry> registry, FileId id);

    // Keeps the registry alive for as long as a claim needs it, whatever the order in
    // which static objects (the shared store among them) are destroyed at exit.
    std::shared_ptr<Registry> registry_;
    FileId id_;
};

}  // namespace stage
