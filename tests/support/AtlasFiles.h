#pragma once
// A small atlas written as the asset generator writes one: each picture in its own file
// and on one page, surrounded by a one-pixel copy of its edge, with an index of
// tab-separated lines (picture, page, x, y, width, height), all under `root`. For tests
// of the texture cache's atlases without the generated assets.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stage/render/Image.h"

namespace atlasfiles {

struct Picture {
    std::string path;
    stage::Image image;
};

inline constexpr const char* kIndex = "atlas/index.txt";
inline constexpr const char* kPage = "atlas/page-0.png";

// Pictures side by side in one row; false when a file cannot be written.
inline bool write(const std::filesystem::path& root, const std::vector<Picture>& pictures) {
    namespace fs = std::filesystem;
    int width = 0, height = 0;
    for (const Picture& p : pictures) {
        width += p.image.width() + 2;
        height = std::max(height, p.image.height() + 2);
    }
    stage::Image page(width, height);
    std::ofstream index;
    fs::create_directories(root / "atlas");
    index.open(root / kIndex);
    int left = 0;
    for (const Picture& p : pictures) {
        const int x0 = left + 1, y0 = 1;
        for (int y = -1; y <= p.image.height(); ++y)
            for (int x = -1; x <= p.image.width(); ++x)
                page.set(x0 + x, y0 + y, p.image.at(std::clamp(x, 0, p.image.width() - 1), std::clamp(y, 0, p.image.height() - 1)));
        index << p.path << '\t' << kPage << '\t' << x0 << ' ' << y0 << ' ' << p.image.width() << ' '
              << p.image.height() << '\n';
        fs::create_directories((root / p.path).parent_path());
        if (!p.image.savePng((root / p.path).string())) return false;
        left += p.image.width() + 2;
    }
    return page.savePng((root / kPage).string()) && static_cast<bool>(index);
}

// A picture of distinct colours, each pixel its own.
inline stage::Image gradient(int width, int height, int seed) {
    stage::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.set(x, y, stage::Color4B(static_cast<std::uint8_t>(40 * x + seed), static_cast<std::uint8_t>(50 * y + 2 * seed),
                                           static_cast<std::uint8_t>(255 - 30 * x - 20 * y), static_cast<std::uint8_t>(255 - 10 * y)));
    return image;
}

}  // namespace atlasfiles
