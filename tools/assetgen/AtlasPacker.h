#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

class AssetWriter;

// Packs the table's small pictures into a few atlas pages as they are written, so that a
// table frame draws from a handful of textures. Each picture keeps its own file as well;
// the index (assets::ATLAS.index, read by the stage's texture cache) says where in which
// page each packed picture lies. Every picture is surrounded by a copy of its own edge
// pixels (kExtrude wide), so that filtering at its border samples what clamping at the
// edge of its own texture would, and it draws from the atlas exactly as from its file.
//
// Which pictures go to which sheet is a table of path prefixes and a size limit
// (AtlasPacker.cpp). offer()
// may be called from several producer threads at once.
class AtlasPacker {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kExtrude = 1;
    static constexpr long kMaxPackedPixels = 256 * 256;

    struct Placement {
        std::string path;
        std::string page;
        int x = 0, y = 0, width = 0, height = 0;
    };

    // The sheet a picture of that size belongs to, or empty for one that stays on its own.
    static std::string sheetFor(const std::string& path, int width, int height);

    // Keeps the straight-alpha RGBA pixels of a picture that belongs to a sheet.
    void offer(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

    // Packs every sheet into pages, writes them and the index; returns the placements.
    std::vector<Placement> writeAll(AssetWriter& out);

private:
    struct Picture {
        std::string path;
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    std::mutex lock_;
    std::map<std::string, std::vector<Picture>> sheets_;
};

}  // namespace assetgen
