#include "AtlasPacker.h"

#include <algorithm>
#include <cstdio>

#include "AssetWriter.h"
#include "PngEncoder.h"
#include "assets/AssetNames.h"

namespace assetgen {
namespace {

// Path prefixes of the pictures each sheet packs (the first match wins) when they are no
// bigger than kMaxPackedPixels: the table's furniture, buttons, seats, bet picker, backs,
// frames, avatars, the small pieces of its dialogs and the pages of the small fonts (the
// seats' labels sit between their pictures: on one page they draw in one batch), and each
// card style on a sheet of its own. Bigger pictures (the felt, dialog backgrounds, the
// big fonts) gain nothing from sharing.
struct SheetRule {
    const char* prefix;
    const char* sheet;
};
constexpr SheetRule kRules[] = {
    {"game/", "table"},    {"back/", "table"},    {"cards/green_frame.png", "table"},
    {"cards/dark_frame.png", "table"}, {"avatars/", "table"}, {"dialog/", "table"},
    {"white_star.png", "table"}, {"fonts/", "table"},
    {"cards/0/", "cards0"}, {"cards/1/", "cards1"}, {"cards/2/", "cards2"}, {"cards/3/", "cards3"},
};

// Bottom-left skyline packing of rectangles into one page.
class Skyline {
public:
    explicit Skyline(int side) : side_(side), heights_(static_cast<std::size_t>(side), 0) {}

    // The lowest (then leftmost) place for a w x h box, or false when none is left.
    bool place(int w, int h, int& outX, int& outY) {
        int bestY = side_, bestX = -1;
        for (int x = 0; x + w <= side_; ++x) {
            const int y = *std::max_element(heights_.begin() + x, heights_.begin() + x + w);
            if (y + h <= side_ && y < bestY) {
                bestY = y;
                bestX = x;
            }
        }
        if (bestX < 0) return false;
        std::fill(heights_.begin() + bestX, heights_.begin() + bestX + w, bestY + h);
        used_ = std::max(used_, bestY + h);
        outX = bestX;
        outY = bestY;
        return true;
    }
    int usedHeight() const { return used_; }

private:
    int side_;
    std::vector<int> heights_;
    int used_ = 0;
};

}  // namespace

std::string AtlasPacker::sheetFor(const std::string& path, int width, int height) {
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) return {};
    if (static_cast<long>(width) * height > kMaxPackedPixels) return {};
    for (const SheetRule& rule : kRules) {
        if (path.rfind(rule.prefix, 0) == 0) return rule.sheet;
    }
    return {};
}

void AtlasPacker::offer(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    const std::string sheet = sheetFor(path, width, height);
    if (sheet.empty()) return;
    std::lock_guard<std::mutex> lock(lock_);
    sheets_[sheet].push_back({path, width, height, rgba});
}

std::vector<AtlasPacker::Placement> AtlasPacker::writeAll(AssetWriter& out) {
    std::vector<Placement> placements;
    std::lock_guard<std::mutex> lock(lock_);
    for (auto& [sheet, pictures] : sheets_) {
        // Tallest first, then by path: the same pages whatever order the producers ran in.
        std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
            return a.height != b.height ? a.height > b.height : a.path < b.path;
        });
        struct Page {
            Skyline sky{kPageSide};
            std::vector<const Picture*> pictures;
            std::vector<std::pair<int, int>> at;  // the picture's own top-left
        };
        std::vector<Page> pages;
        for (const Picture& p : pictures) {
            const int w = p.width + 2 * kExtrude, h = p.height + 2 * kExtrude;
            if (w > kPageSide || h > kPageSide) {
                out.fail(p.path + " is too big for an atlas page");
                continue;
            }
            int x = 0, y = 0;
            if (pages.empty() || !pages.back().sky.place(w, h, x, y)) {
                pages.emplace_back();
                pages.back().sky.place(w, h, x, y);
            }
            pages.back().pictures.push_back(&p);
            pages.back().at.emplace_back(x + kExtrude, y + kExtrude);
        }
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const Page& page = pages[n];
            const int width = kPageSide, height = page.sky.usedHeight();
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
            char name[64];
            std::snprintf(name, sizeof name, "%s%s-%zu.png", assets::ATLAS.folder, sheet.c_str(), n);
            for (std::size_t i = 0; i < page.pictures.size(); ++i) {
                const Picture& p = *page.pictures[i];
                const auto [px, py] = page.at[i];
                // The picture and its extruded border: each atlas pixel copies the nearest
                // pixel of the picture.
                for (int y = -kExtrude; y < p.height + kExtrude; ++y) {
                    const int sy = std::clamp(y, 0, p.height - 1);
                    for (int x = -kExtrude; x < p.width + kExtrude; ++x) {
                        const int sx = std::clamp(x, 0, p.width - 1);
                        const std::size_t from = (static_cast<std::size_t>(sy) * p.width + sx) * 4;
                        const std::size_t to = (static_cast<std::size_t>(py + y) * width + (px + x)) * 4;
                        std::copy_n(p.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                                    rgba.begin() + static_cast<std::ptrdiff_t>(to));
                    }
                }
                placements.push_back({p.path, name, px, py, p.width, p.height});
            }
            out.writeBytes(name, PngEncoder::encode(width, height, rgba));
        }
    }
    std::sort(placements.begin(), placements.end(),
              [](const Placement& a, const Placement& b) { return a.path < b.path; });
    std::string index;
    for (const Placement& p : placements) {
        index += p.path + '\t' + p.page + '\t' + std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' +
                 std::to_string(p.width) + ' ' + std::to_string(p.height) + '\n';
    }
    out.writeText(assets::ATLAS.index, index);
    return placements;
}

}  // namespace assetgen
