#pragma once
// Where the game's assets are found. Asset paths in code are relative ("game/bg.png",
// "fonts/arial40by.fnt", "sfx/click.ogg"); fullPath() puts the asset root in front.
//
// The root, decided on first use unless set explicitly:
//   1. $NINESEATS_ASSETS when set and not empty;
//   2. "assets/" beside the running program (/proc/self/exe), when that folder exists;
//   3. "assets/" in the current directory.
// An absolute path (starting with '/') is used as it stands. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class FileUtils {
public:
    static constexpr const char* kAssetsEnv = "NINESEATS_ASSETS";
    static constexpr const char* kAssetsFolder = "assets";

    // The root with a trailing '/'.
    static const std::string& getAssetRoot();
    // Replaces the root (a trailing '/' is added when missing); empty restores the default.
    static void setAssetRoot(const std::string& root);

    static std::string fullPath(const std::string& path);
    static bool exists(const std::string& path);
    // The whole file, or none when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> readFile(const std::string& path);
    // The folder part of `path` with its trailing '/', or empty.
    static std::string directoryOf(const std::string& path);

private:
    static std::string defaultRoot();
};

}  // namespace stage
