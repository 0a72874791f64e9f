/*
 * Points an app's data at a fresh temporary directory for the lifetime of the object, then
 * restores the environment variable and deletes the directory. The shared Store is switched along
 * with it and ends up in memory, not back on whatever it had open before.
 */
#include "stage/headless/ScopedDataDir.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "stage/base/Log.h"
#include "stage/services/DataDirectory.h"
#include "stage/services/Store.h"

namespace stage {

ScopedDataDir::ScopedDataDir(std::string app) : variable_(DataDirectory::overrideVariable(app)) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (app + "-data-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        log("ScopedDataDir: cannot create a temporary directory under %s", base.c_str());
    } else {
        path_ = buf.data();
    }
    // Left unset when the variable did not exist, which the destructor tells apart from an empty
    // value.
    if (const char* old = std::getenv(variable_.c_str())) previous_ = old;
    if (path_.empty()) {
        // Never fall through to the user's real data directory.
        Store::shared().openInMemory();
        return;
    }
    setenv(variable_.c_str(), path_.c_str(), 1);
    storePath_ = Store::pathForApp(app);
    Store::shared().open(storePath_);
}

ScopedDataDir::~ScopedDataDir() {
    // The Store leaves its file before the directory is removed.
    Store::shared().openInMemory();
    if (previous_) {
        setenv(variable_.c_str(), previous_->c_str(), 1);
    } else {
        unsetenv(variable_.c_str());
    }
    if (!path_.empty()) {
        std::error_code ec;
        // The error_code form reports a failed removal without throwing from the destructor.
        std::filesystem::remove_all(path_, ec);
    }
}

}  // namespace stage
