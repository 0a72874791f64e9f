#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The generated asset tree as the tests see it: the manifest's entries, and the list of
// paths the game's code names (tools/assetgen/named-asset-paths.txt) with its patterns
// expanded. Paths come from the build through compile definitions.
class AssetTree {
public:
    static std::filesystem::path root();
    static std::filesystem::path generator();

    // Entries of root/manifest.txt in file order; empty when it cannot be read.
    static std::vector<std::string> readManifest(const std::filesystem::path& dir);
    // Every path of the named list, patterns expanded ("cards/%d/%d.png [0-3] [0-51]").
    static std::vector<std::string> namedPaths();
    // Expands one line of the named list; empty for a malformed line.
    static std::vector<std::string> expand(const std::string& line);

    static std::vector<unsigned char> readBytes(const std::filesystem::path& file);
};
