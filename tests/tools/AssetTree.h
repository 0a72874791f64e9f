#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The generated asset tree as the tests see it: the manifest's entries, and the list of
// paths the game's code names (Classes/assets/AssetList.h) with its patterns expanded.
// Paths come from the build through compile definitions.
class AssetTree {
public:
    static std::filesystem::path root();
    static std::filesystem::path generator();

    // Entries of root/manifest.txt in file order; empty when it cannot be read.
    static std::vector<std::string> readManifest(const std::filesystem::path& dir);
    // Every path the game names, patterns expanded ("cards/%d/%d.png" for 4 × 52 cards).
    static std::vector<std::string> namedPaths();

    static std::vector<unsigned char> readBytes(const std::filesystem::path& file);
};
