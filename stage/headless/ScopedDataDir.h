#pragma once
// For tests that touch the store: a fresh temporary data directory for the scope's life.
// It points the application's override variable (DataDirectory::overrideVariable) at the
// directory and re-opens the shared store there; at the end it puts the shared store back
// in memory, restores the variable and deletes the directory. Not for use on several
// threads at once (it changes the environment).

#include <optional>
#include <string>

namespace stage {

class ScopedDataDir {
public:
    // The data directory of the application named `app`.
    explicit ScopedDataDir(std::string app);
    ~ScopedDataDir();
    ScopedDataDir(const ScopedDataDir&) = delete;
    ScopedDataDir& operator=(const ScopedDataDir&) = delete;

    const std::string& path() const { return path_; }
    // Where the shared store keeps its file here.
    const std::string& storePath() const { return storePath_; }

private:
    std::string variable_;
    std::string path_;
    std::string storePath_;
    std::optional<std::string> previous_;
};

}  // namespace stage
