/*
 * Turns files on disk into lists and bytes for the tests. A file that cannot be opened gives an
 * empty result, not an error, so callers check for emptiness.
 */
#include "AssetTree.h"

#include "assets/AssetList.h"

#include <cstdio>
#include <fstream>
#include <iterator>

std::filesystem::path AssetTree::root() { return NINESEATS_ASSET_DIR; }
std::filesystem::path AssetTree::generator() { return NINESEATS_ASSETGEN; }

std::vector<std::string> AssetTree::readManifest(const std::filesystem::path& dir) {
    std::ifstream in(dir / "manifest.txt");
    std::vector<std::string> entries;
    // Blank lines are dropped, as an empty entry would name the folder itself.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) entries.push_back(line);
    return entries;
}

std::vector<std::string> AssetTree::namedPaths() { return assets::everyAssetPath(); }

std::vector<unsigned char> AssetTree::readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}
