/*
 * Works out a per-application data directory by trying environment variables first and the home
 * directory last, returning the first usable answer as a string.
 */
#include "stage/services/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace stage {
namespace {

namespace fs = std::filesystem;

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buf(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The entry's strings point into `buf`, so the path is copied into the returned string before
    // the buffer goes.
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

}  // namespace

std::string DataDirectory::overrideVariable(std::string_view app) {
    std::string name;
    for (char c : app) {
        // The ranges are plain ASCII, whatever the locale: "my-app2" gives "MY_APP2_DATA_DIR", and
        // each byte of a multi-byte character becomes its own '_'.
        if (c >= 'a' && c <= 'z') {
            name.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            name.push_back(c);
        } else {
            name.push_back('_');
        }
    }
    return name + "_DATA_DIR";
}

std::string DataDirectory::forApp(std::string_view app) {
    if (app.empty()) return {};
    const std::string variable = overrideVariable(app);
    if (const char* dir = std::getenv(variable.c_str()); dir && *dir) return dir;
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / app).string();
    const std::string home = homeDirectory();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / app).string();
}

}  // namespace stage
