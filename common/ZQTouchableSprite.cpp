/*
 * Ties a sprite's touch claim to its time on stage: entering attaches the registration and leaving
 * detaches it. In between, a touch is claimed if the sprite is shown and the touch, converted to
 * anchor-relative space, lies in rect().
 */
#include "common/ZQTouchableSprite.h"

namespace zq {

ZQTouchableSprite* ZQTouchableSprite::create(const std::string& path) {
    stage::Ref<ZQTouchableSprite> sprite = stage::adopt(new ZQTouchableSprite());
    // On failure the Ref releases the half-made sprite on return.
    if (!sprite->initWithFile(path)) return nullptr;
    return sprite.autorelease();
}

ZQTouchableSprite* ZQTouchableSprite::createWithTexture(stage::Texture* texture) {
    stage::Ref<ZQTouchableSprite> sprite = stage::adopt(new ZQTouchableSprite());
    if (!sprite->initWithTexture(texture)) return nullptr;
    return sprite.autorelease();
}

stage::Rect ZQTouchableSprite::rect() const {
    // A sprite may have no texture, hence the fallback size.
    const stage::Size size = getTexture() ? getTexture()->getContentSize() : stage::Size();
    return stage::Rect(-size.width * 0.5f, -size.height * 0.5f, size.width, size.height);
}

bool ZQTouchableSprite::containsTouchLocation(const stage::Touch& touch) const {
    return rect().contains(convertTouchToNodeSpaceAR(touch));
}

bool ZQTouchableSprite::onTouchBegan(const stage::Touch& touch) {
    return isShownOnScreen() && containsTouchLocation(touch);
}

void ZQTouchableSprite::onEnter() {
    Sprite::onEnter();
    touch_.attach();
}

void ZQTouchableSprite::onExit() {
    // Detached before the base class leaves the stage, the reverse of onEnter().
    touch_.detach();
    Sprite::onExit();
}

}  // namespace zq
