#pragma once
// Another running copy of the program, for the store's tests: a forked process that opens
// a store on a file, writes one key, says how it opened, and then sits idle, with no
// transaction open, until it is let go or killed. The parent must not hold a store on
// that file when it makes the copy (a forked child shares its parent's claim).

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "stage/services/Store.h"

namespace enginetest {

class RunningCopy {
public:
    // The key the copy writes once it is let go, with kAfterValue.
    static constexpr const char* kAfterKey = "copy_after";
    static constexpr const char* kAfterValue = "written by the copy after it was let go";

    // Opens the store at `path` in a new process and writes `key` = `value` there.
    RunningCopy(const std::string& path, const std::string& key, const std::string& value) {
        int ready[2], release[2];
        if (pipe(ready) != 0) return;
        if (pipe(release) != 0) {
            close(ready[0]);
            close(ready[1]);
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(release[1]);
            int code = 0;
            {
                stage::Store store(path);
                const char state = store.isInMemory() ? 'm' : store.isReadOnly() ? 'r' : 'w';
                if (!store.setText(key, value) || write(ready[1], &state, 1) != 1) _exit(1);
                char c;
                while (read(release[0], &c, 1) > 0) {
                }
                // Still the one that writes, whatever the other copies did meanwhile.
                if (!store.setText(kAfterKey, kAfterValue) || store.isReadOnly()) code = 2;
            }
            _exit(code);
        }
        close(ready[1]);
        close(release[0]);
        if (child_ < 0) {
            close(ready[0]);
            close(release[1]);
            return;
        }
        release_ = release[1];
        if (read(ready[0], &state_, 1) != 1) state_ = 0;
        close(ready[0]);
    }
    ~RunningCopy() { finish(); }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // How the copy opened: 'w' writing, 'r' reading only, 'm' in memory; 0 when it failed.
    char state() const { return state_; }

    // Lets the copy go; true when it wrote kAfterKey as the writer and exited cleanly.
    bool finish() {
        if (release_ >= 0) close(release_);
        release_ = -1;
        return reap() == 0;
    }

    // Kills the copy with SIGKILL, idle as it is; true when that is how it ended.
    bool killHard() {
        if (child_ > 0) kill(child_, SIGKILL);
        const bool killed = reap() == 128 + SIGKILL;
        if (release_ >= 0) close(release_);
        release_ = -1;
        return killed;
    }

private:
    // The child's exit code, 128 + the signal that ended it, or -1 when there is none.
    int reap() {
        if (child_ <= 0) return -1;
        int status = 0;
        const pid_t done = waitpid(child_, &status, 0);
        child_ = -1;
        if (done < 0) return -1;
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

    pid_t child_ = -1;
    int release_ = -1;
    char state_ = 0;
};

}  // namespace enginetest
