/*
 * Starts the opener as a child process and returns without waiting for the page. A true result
 * therefore says nothing about whether the opener succeeded.
 */
#include "desktop/host/PageOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "stage/base/Log.h"

extern char** environ;

namespace desktop {

bool PageOpener::open(const std::string& url) {
    // argv takes pointers to mutable char, hence the terminated copies.
    std::vector<char> program(program_.begin(), program_.end());
    program.push_back('\0');
    std::vector<char> argument(url.begin(), url.end());
    argument.push_back('\0');
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself, which strerror() takes below.
    const int rc = posix_spawnp(&child, program.data(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        if (!missingLogged_.exchange(true)) {
            stage::log("desktop host: cannot start %s (%s); pages stay closed", program_.c_str(), std::strerror(rc));
        }
        return false;
    }
    // Without waitpid() the finished child would stay a zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace desktop
