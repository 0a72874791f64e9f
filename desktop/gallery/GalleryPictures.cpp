#include "gallery/GalleryPictures.h"

#include <algorithm>

#include "stage/base/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"

namespace gallery {
namespace {

constexpr int kFrame = 3;  // the stand-in's darker border

stage::Image standIn(const Picture& p) {
    stage::Image image(p.width, p.height);
    // Half of each channel, opacity kept: a fill of 22, 86, 52 gets an edge of 11, 43, 26.
    const stage::Color4B edge(static_cast<std::uint8_t>(p.fill.r / 2), static_cast<std::uint8_t>(p.fill.g / 2),
                              static_cast<std::uint8_t>(p.fill.b / 2), p.fill.a);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const bool border = x < kFrame || y < kFrame || x >= p.width - kFrame || y >= p.height - kFrame;
            image.set(x, y, border ? edge : p.fill);
        }
    }
    return image;
}

}  // namespace

stage::Texture* texture(const Picture& p) {
    stage::TextureCache& cache = stage::TextureCache::shared();
    if (stage::Texture* t = cache.getTexture(p.path)) return t;
    if (stage::FileUtils::exists(p.path)) {
        if (stage::Texture* t = cache.addImage(p.path)) return t;
    }
    return cache.addImage(standIn(p), p.path);
}

stage::Sprite* sprite(const Picture& p) { return stage::Sprite::createWithTexture(texture(p)); }

stage::NineSlice* nineSlice(const Picture& p) {
    stage::Texture* t = texture(p);
    if (!t) return nullptr;
    const stage::Size s = t->getContentSize();
    return stage::NineSlice::createWithTexture(t, stage::Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3));
}

stage::BitmapLabel* label(const std::string& text, const char* font, float width, stage::TextAlign align) {
    if (!stage::FileUtils::exists(font)) return nullptr;
    return stage::BitmapLabel::create(text, font, width, align);
}

}  // namespace gallery
