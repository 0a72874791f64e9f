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
    // An image of 30 by 60 gets the centre (10, 20, 10, 20).
    return initWithTexture(texture, Rect(s.width / 3, s.height / 3, s.width / 3, s.height / 3));
}

bool NineSlice::initWithFile(const std::string& path, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().addImage(path);
    return texture && initWithTexture(texture, capInsets);
}

bool NineSlice::initWithTexture(Texture* texture, const Rect& capInsets) {
    // The qualified call runs this class's init even when a subclass overrides it.
    if (!texture || !NineSlice::init()) return false;
    texture_ = texture;
    // Clamping reads the size of texture_, so the texture has to be stored first.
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

namespace {

// A run of one or more neighbouring parts along one axis, from source s0..s1 (image
// pixels) to destination d0..d1 (the node's space).
struct Span {
    float s0, s1, d0, d1;
};

// The non-empty parts of one axis, neighbours that scale alike merged: across the seam
// of two such parts the mapping from image to node is one and the same, so one quad
// draws what two would (a nine-slice at its own size is a single quad).
int mergeSpans(const float src[4], const float dst[4], Span out[3]) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const float s0 = src[i], s1 = src[i + 1];
        const float d0 = std::min(dst[i], dst[i + 1]), d1 = std::max(dst[i], dst[i + 1]);
        if (d1 <= d0 || s1 <= s0) continue;
        if (n > 0) {
            Span& last = out[n - 1];
            const bool touching = last.s1 == s0 && (last.d1 == d0 || last.d0 == d1);
            if (touching && (d1 - d0) * (last.s1 - last.s0) == (last.d1 - last.d0) * (s1 - s0)) {
                last.s1 = s1;
                last.d0 = std::min(last.d0, d0);
                last.d1 = std::max(last.d1, d1);
                continue;
            }
        }
        out[n++] = {s0, s1, d0, d1};
    }
    return n;
}

}  // namespace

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
    Span columns[3], rows[3];
    const int columnCount = mergeSpans(sx, dx, columns);
    const int rowCount = mergeSpans(sy, dy, rows);
    const Color4B white(255, 255, 255, 255);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const Span& col = columns[c];
            const Span& row = rows[r];
            const Rect dest(col.d0, row.d0, col.d1 - col.d0, row.d1 - row.d0);
            const Rect uv(col.s0 / img.width, row.s0 / img.height, (col.s1 - col.s0) / img.width,
                          (row.s1 - row.s0) / img.height);
            list.drawQuad(texture_.get(), dest, uv, white, blend_);
        }
    }
}

}  // namespace stage
