#pragma once
// Parsed bitmap fonts by path, so every label of a font shares one copy. Paths are asset
// paths ("fonts/arial20b.fnt") or absolute ones; both name the same entry. A font that
// cannot be loaded is logged once (the parser's line) and remembered for the run: later
// requests give null at once, or, with stand-ins switched on (the game does), a stand-in
// font that draws each printable ASCII character as a plain box on a stand-in page (see
// TextureCache), with one more line naming the path. Thread-safe.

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

    void setStandInsForMissing(bool on);

private:
    std::shared_ptr<const BitmapFont> standInFor(const std::string& path);

    mutable std::mutex mutex_;
    // Full paths that could not be loaded, each with what it gives (null, or a stand-in).
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> missing_;
    bool standIns_ = false;
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

}  // namespace stage
