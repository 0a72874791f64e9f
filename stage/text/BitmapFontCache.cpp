/*
 * Keeps parsed fonts in one process-wide map keyed by full path. A lookup takes the lock, a miss
 * is parsed without it, and a second lock stores the result. Callers share ownership of the stored
 * font, so dropping an entry changes later lookups and not the labels already using it.
 */
#include "stage/text/BitmapFontCache.h"

#include <utility>

#include "stage/base/FileUtils.h"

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
    // Parsed outside the lock; if two threads race, the first one stored wins.
    std::optional<BitmapFont> loaded = BitmapFont::load(path);
    if (!loaded) return nullptr;
    auto font = std::make_shared<const BitmapFont>(std::move(*loaded));
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace leaves an existing entry alone, so a thread that lost the race returns the stored
    // font and its own copy is freed.
    return fonts_.emplace(path, std::move(font)).first->second;
}

void BitmapFontCache::remove(const std::string& assetPath) {
    const std::string path = FileUtils::fullPath(assetPath);
    std::lock_guard<std::mutex> lock(mutex_);
    fonts_.erase(path);
}

void BitmapFontCache::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    fonts_.clear();
}

std::size_t BitmapFontCache::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fonts_.size();
}

}  // namespace stage
