#include "stage/text/BitmapFontCache.h"

#include <optional>
#include <string>
#include <utility>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace stage {

BitmapFontCache& BitmapFontCache::shared() {
    static BitmapFontCache cache;
    return cache;
}

std::shared_ptr<const BitmapFont> BitmapFontCache::font(const std::string& assetPath) {
    const std::string path = FileUtils::fullPath(assetPath);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = missing_.find(path); it != missing_.end()) return it->second;
    }
    // Parsed outside the lock; if two threads race, the first one stored wins.
    std::optional<BitmapFont> loaded = BitmapFont::load(path);
    if (!loaded) {
        // standInFor() locks mutex_ itself and a std::mutex is not recursive, so it has to run
        // before the lock below is taken; the other order would deadlock.
        std::shared_ptr<const BitmapFont> standIn = standInFor(path);
        std::lock_guard<std::mutex> lock(mutex_);
        return missing_.emplace(path, std::move(standIn)).first->second;
    }
    auto font = std::make_shared<const BitmapFont>(std::move(*loaded));
    std::lock_guard<std::mutex> lock(mutex_);
    return fonts_.emplace(path, std::move(font)).first->second;
}

void BitmapFontCache::remove(const std::string& assetPath) {
    const std::string path = FileUtils::fullPath(assetPath);
    std::lock_guard<std::mutex> lock(mutex_);
    // Erases only a loaded font; a path in missing_ keeps its answer until clear() or
    // setStandInsForMissing() runs.
    fonts_.erase(path);
}

void BitmapFontCache::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    fonts_.clear();
    missing_.clear();
}

void BitmapFontCache::setStandInsForMissing(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    standIns_ = on;
    missing_.clear();  // what a missing path gives depends on the switch
}

std::shared_ptr<const BitmapFont> BitmapFontCache::standInFor(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!standIns_) return nullptr;
    }
    // Boxes for the printable ASCII characters on a page that is itself missing, so the
    // texture cache's stand-in square is what they show.
    std::string text = "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
                       "page id=0 file=\"stand-in-page-for-a-missing-font.png\"\n"
                       "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    // Codes 33 to 126 give 94 boxes. Each is 10 wide from offset 1, so it ends at 11, within its
    // advance of 12, and "a b" comes to 12 + 8 + 12 = 32 wide.
    for (int c = 33; c < 127; ++c)
        text += "char id=" + std::to_string(c) +
                " x=0 y=0 width=10 height=14 xoffset=1 yoffset=3 xadvance=12 page=0\n";
    std::optional<BitmapFont> font = BitmapFont::parse(text, path);
    if (!font) return nullptr;
    log("font: %s cannot be loaded; plain boxes stand in for its characters", path.c_str());
    return std::make_shared<const BitmapFont>(std::move(*font));
}

std::size_t BitmapFontCache::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fonts_.size();
}

}  // namespace stage
