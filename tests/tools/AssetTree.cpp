/*
 * Reads the manifest and the list of named paths that the asset tests compare. The named list goes
 * line by line through expand, which strips the ranges from the end of a line and then writes
 * their numbers into the path. An unreadable file yields an empty result, not an error, so callers
 * check for that.
 */
#include "AssetTree.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

std::filesystem::path AssetTree::root() { return NINESEATS_ASSET_DIR; }
std::filesystem::path AssetTree::generator() { return NINESEATS_ASSETGEN; }

std::vector<std::string> AssetTree::readManifest(const std::filesystem::path& dir) {
    std::ifstream in(dir / "manifest.txt");
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) entries.push_back(line);
    return entries;
}

std::vector<std::string> AssetTree::expand(const std::string& line) {
    // "<path> [a-b] [c-d]": the ranges fill the %d of the path from left to right.
    static const std::regex range(R"(\s*\[(\d+)-(\d+)\]\s*$)");
    std::string path = line;
    std::vector<std::pair<int, int>> ranges;
    std::smatch m;
    while (std::regex_search(path, m, range)) {
        // Ranges come off the right end first, so each goes in at the front: for "[0-1] [4-5]",
        // 4-5 is found first and 0-1 is then put before it. The match points into path, so both
        // numbers are read before path changes.
        ranges.insert(ranges.begin(), {std::stoi(m[1]), std::stoi(m[2])});
        path = m.prefix();
    }
    std::size_t holes = 0;
    for (std::size_t p = path.find("%d"); p != std::string::npos; p = path.find("%d", p + 2)) ++holes;
    if (holes != ranges.size()) return {};
    std::vector<std::string> out = {path};
    // Each pass fills the first %d still left in every partial path, so two ranges of two values
    // grow the list from 1 to 2 to 4, the last range varying fastest.
    for (const auto& [low, high] : ranges) {
        std::vector<std::string> next;
        for (const std::string& partial : out)
            for (int v = low; v <= high; ++v) {
                std::string s = partial;
                s.replace(s.find("%d"), 2, std::to_string(v));
                next.push_back(s);
            }
        out.swap(next);
    }
    return out;
}

std::vector<std::string> AssetTree::namedPaths() {
    std::ifstream in(NINESEATS_NAMED_ASSETS);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> paths = expand(line);
        // The marker keeps a bad line visible: it matches no manifest entry, so the lookup test
        // fails and prints the line.
        if (paths.empty()) out.push_back("<malformed: " + line + ">");
        out.insert(out.end(), paths.begin(), paths.end());
    }
    return out;
}

std::vector<unsigned char> AssetTree::readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}
