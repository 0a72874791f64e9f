#include "stage/headless/ScopedDataDir.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "stage/base/Log.h"
#include "stage/services/Store.h"

namespace stage {
namespace {

constexpr const char* kVariable = "NINESEATS_DATA_DIR";

}  // namespace

ScopedDataDir::ScopedDataDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "nineseats-data-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
        log("ScopedDataDir: cannot create a temporary directory under %s", base.c_str());
    } else {
        path_ = buf.data();
    }
    if (const char* old = std::getenv(kVariable)) previous_ = old;
    if (path_.empty()) {
        // Never fall through to the user's real data directory.
        Store::shared().openInMemory();
        return;
    }
    setenv(kVariable, path_.c_str(), 1);
    Store::shared().openDefault();
}

ScopedDataDir::~ScopedDataDir() {
    Store::shared().openInMemory();
    if (previous_) {
        setenv(kVariable, previous_->c_str(), 1);
    } else {
        unsetenv(kVariable);
    }
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

std::string ScopedDataDir::storePath() const { return (std::filesystem::path(path_) / Store::kFileName).string(); }

}  // namespace stage
