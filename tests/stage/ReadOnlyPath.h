#pragma once
// Makes a file or folder read-only for the scope's life, for the process running the
// tests: by its permission bits, or, for root (whom permission bits do not stop), by the
// file system's immutable flag. `reason()` is empty when the path was made read-only and
// says why not otherwise (a file system without the flag, no right to set it).

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace storetest {

class ReadOnlyPath {
public:
    explicit ReadOnlyPath(std::string path) : path_(std::move(path)) {
        struct stat st {};
        if (::stat(path_.c_str(), &st) != 0) {
            reason_ = path_ + ": " + std::strerror(errno);
            return;
        }
        directory_ = S_ISDIR(st.st_mode);
        mode_ = st.st_mode & 07777;
        if (::geteuid() != 0) {
            chmodded_ = ::chmod(path_.c_str(), mode_ & ~0222) == 0;
        } else {
            immutable_ = setImmutable(true);
        }
        if (!chmodded_ && !immutable_) {
            if (reason_.empty()) reason_ = "cannot make " + path_ + " read-only: " + std::strerror(errno);
        } else if (isWritable()) {
            reason_ = path_ + " stays writable for this process";
        }
    }
    ~ReadOnlyPath() {
        if (immutable_) setImmutable(false);
        if (chmodded_) ::chmod(path_.c_str(), mode_);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    const std::string& reason() const { return reason_; }

private:
    bool setImmutable(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | (directory_ ? O_DIRECTORY : 0));
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!ok) reason_ = "cannot set the immutable flag on " + path_ + ": " + std::strerror(errno);
        ::close(fd);
        return ok;
    }

    // Tries a write: open the file for writing, or make a file in the folder.
    bool isWritable() const {
        const std::string probe = directory_ ? path_ + "/.probe" : path_;
        const int fd = ::open(probe.c_str(), directory_ ? (O_WRONLY | O_CREAT | O_EXCL) : O_WRONLY, 0600);
        if (fd < 0) return false;
        ::close(fd);
        if (directory_) ::unlink(probe.c_str());
        return true;
    }

    std::string path_;
    std::string reason_;
    bool directory_ = false;
    mode_t mode_ = 0;
    bool chmodded_ = false;
    bool immutable_ = false;
};

}  // namespace storetest
