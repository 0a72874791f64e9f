#pragma once
// A texture of one colour made in memory, for tests that need a real texture of a known
// size without an asset file.

#include <string>

#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"

// Cached under `key`, so a second call with the same key returns the same texture.
inline stage::Texture* solidTexture(const std::string& key, int w, int h,
                                    stage::Color4B colour = {255, 255, 255, 255}) {
    stage::Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, colour);
    return stage::TextureCache::shared().addImage(image, key);
}
