#pragma once
// Parsed bitmap fonts by path, so every label of a font shares one copy. Paths are asset
// paths ("fonts/arial20b.fnt") or absolute ones; both name the same entry. A font that
// cannot be loaded is not remembered: the next request tries the file again (and logs
// again). Thread-safe.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "stage/text/BitmapFont.h"

namespace stage {

class BitmapFontCache {
public:
    static BitmapFontCache& shared();

    // The font at `assetPath` (resolved against the asset root), loading it on first use;
    // null when it cannot be loaded.
    std::shared_ptr<const BitmapFont> font(const std::string& assetPath);
    // Forgets one font or all; fonts still held by their users stay alive.
    void remove(const std::string& assetPath);
    void clear();
    std::size_t size() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

}  // namespace stage
