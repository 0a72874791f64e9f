#pragma once
// For tests that touch the store: a fresh temporary data directory for the scope's life.
// It points NINESEATS_DATA_DIR at the directory and re-opens the shared store there; at
// the end it puts the shared store back in memory, restores the variable and deletes the
// directory. Not for use on several threads at once (it changes the environment).

#include <optional>
#include <string>

namespace stage {

class ScopedDataDir {
public:
    ScopedDataDir();
    ~ScopedDataDir();
    ScopedDataDir(const ScopedDataDir&) = delete;
    ScopedDataDir& operator=(const ScopedDataDir&) = delete;

    const std::string& path() const { return path_; }
    // Where the shared store keeps its file here.
    std::string storePath() const;

private:
    std::string path_;
    std::optional<std::string> previous_;
};

}  // namespace stage
