#include "stage/scene/NineSlice.h"

#include <algorithm>

#include "stage/scene/DrawList.h"
#include "stage/render/TextureCache.h"

namespace stage {

NineSlice* NineSlice::create() {
    Ref<NineSlice> n = adopt(new NineSlice());
    if (!n->init()) return nullptr;
    return n.autorelease();
}

NineSlice* NineSlice::create(const std::string& path) {
    Ref<NineSlice> n = adopt(new NineSlice());
    if (!n->initWithFile(path)) return nullptr;
    return n.autorelease();
}

NineSlice* NineSlice::create(const std::string& path, const Rect& capInsets) {
    Ref<NineSlice> n = adopt(new NineSlice());
    if (!n->initWithFile(path, capInsets)) return nullptr;
    return n.autorelease();
}

NineSlice* NineSlice::createWithTexture(Texture* texture, const Rect& capInsets) {
    Ref<NineSlice> n = adopt(new NineSlice());
    if (!n->initWithTexture(texture, capInsets)) return nullptr;
    return n.autorelease();
}

bool NineSlice::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool NineSlice::initWithFile(const std::string& path) {
    Texture* texture = TextureCache::shared().addImage(path);
    if (!texture) return false;
    const Size s = texture->getContentSize();
    return initWithTexture(texture, Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3));
}

bool NineSlice::initWithFile(const std::string& path, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().addImage(path);
    return texture && initWithTexture(texture, capInsets);
}

bool NineSlice::initWithTexture(Texture* texture, const Rect& capInsets) {
    if (!texture || !NineSlice::init()) return false;
    texture_ = texture;
    setCapInsets(capInsets);
    setContentSize(texture->getContentSize());
    return true;
}

Size NineSlice::getOriginalSize() const { return texture_ ? texture_->getContentSize() : Size(); }

void NineSlice::setCapInsets(const Rect& capInsets) {
    const Size s = getOriginalSize();
    // Kept inside the image, so every part has a size of zero or more.
    const float x0 = std::clamp(capInsets.minX(), 0.0f, s.width), y0 = std::clamp(capInsets.minY(), 0.0f, s.height);
    const float x1 = std::clamp(capInsets.maxX(), x0, s.width), y1 = std::clamp(capInsets.maxY(), y0, s.height);
    caps_ = Rect(x0, y0, x1 - x0, y1 - y0);
    markRedraw();
}

void NineSlice::draw(DrawList& list) {
    if (!texture_) return;
    const Size img = texture_->getContentSize();
    const Size out = getContentSize();
    if (img.width <= 0 || img.height <= 0 || out.width <= 0 || out.height <= 0) return;

    // Source columns and rows in image pixels (x right, y down the image).
    const float sx[4] = {0, caps_.minX(), caps_.maxX(), img.width};
    const float sy[4] = {0, caps_.minY(), caps_.maxY(), img.height};
    // Fixed borders, shrunk together when the box is smaller than they are.
    float left = sx[1], right = img.width - sx[2], top = sy[1], bottom = img.height - sy[2];
    if (left + right > out.width) {
        const float k = out.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > out.height) {
        const float k = out.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // Destination columns (x right) and rows (y up, so the image's top row is the top).
    const float dx[4] = {0, left, out.width - right, out.width};
    const float dy[4] = {out.height, out.height - top, bottom, 0};
    const Color4B white(255, 255, 255, 255);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const float w = dx[c + 1] - dx[c], h = dy[r] - dy[r + 1];
            if (w <= 0 || h <= 0 || sx[c + 1] <= sx[c] || sy[r + 1] <= sy[r]) continue;
            const Rect dest(dx[c], dy[r + 1], w, h);
            const Rect uv(sx[c] / img.width, sy[r] / img.height, (sx[c + 1] - sx[c]) / img.width,
                          (sy[r + 1] - sy[r]) / img.height);
            list.drawQuad(texture_.get(), dest, uv, white, blend_);
        }
    }
}

}  // namespace stage
