/*
 * Builds textured rectangles and records each one as a single quad. The file and texture factories
 * all end in initWithTexture(texture, rect), which sets up the node, keeps the texture and lets
 * setTextureRect derive the content size. A failed load or a null texture comes back from them as
 * a null sprite.
 */
#include "stage/scene/Sprite.h"

#include "stage/scene/DrawList.h"
#include "stage/render/TextureCache.h"

namespace stage {

Sprite* Sprite::create() {
    Ref<Sprite> s = adopt(new Sprite());
    if (!s->init()) return nullptr;
    return s.autorelease();
}

Sprite* Sprite::create(const std::string& path) {
    Ref<Sprite> s = adopt(new Sprite());
    if (!s->initWithFile(path)) return nullptr;
    return s.autorelease();
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
    Ref<Sprite> s = adopt(new Sprite());
    if (!s->initWithFile(path, rect)) return nullptr;
    return s.autorelease();
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Ref<Sprite> s = adopt(new Sprite());
    if (!s->initWithTexture(texture)) return nullptr;
    return s.autorelease();
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Ref<Sprite> s = adopt(new Sprite());
    if (!s->initWithTexture(texture, rect)) return nullptr;
    return s.autorelease();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& path) {
    Texture* texture = TextureCache::shared().addImage(path);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& path, const Rect& rect) {
    Texture* texture = TextureCache::shared().addImage(path);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // The qualified call skips virtual dispatch, so a subclass's override of init() does not run
    // on this path.
    if (!texture || !Sprite::init()) return false;
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // Read before texture_ changes. A null texture leaves the rectangle and size alone, but the
    // next real texture then counts as the first and resets both.
    const bool hadRect = texture_ && rect_.size.width > 0 && rect_.size.height > 0;
    if (texture != texture_.get()) markRedraw();
    texture_ = texture;
    if (texture && !hadRect) setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (rect != rect_) markRedraw();
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(DrawList& list) {
    if (!texture_) return;
    const Size px = texture_->getContentSize();
    // Pixels become fractions of the texture: (64, 0, 32, 32) in a 128 x 64 texture gives (0.5, 0,
    // 0.25, 0.5).
    const Rect uv(rect_.minX() / px.width, rect_.minY() / px.height, rect_.size.width / px.width,
                  rect_.size.height / px.height);
    // The quad fills the content size, so a later setContentSize stretches the picture without
    // changing which pixels it shows.
    list.drawQuad(texture_.get(), Rect(Vec2(), getContentSize()), uv, Color4B(255, 255, 255, 255), blend_);
}

}  // namespace stage
