#pragma once
// A sprite that claims the touches falling on its texture: while it is shown on screen a
// touch that begins inside rect() is claimed and swallowed, so nothing under the sprite
// sees it. Moves, ends and cancels do nothing; a subclass gives them a meaning.
// rect() is the texture's whole size centred on the anchor point, whatever the texture
// rectangle shown. Main thread only.

#include "stage/input/TouchHandler.h"
#include "stage/input/TouchRegistration.h"
#include "stage/scene/Sprite.h"

namespace zq {

class ZQTouchableSprite : public stage::Sprite, public stage::TouchHandler {
public:
    static constexpr int kTouchPriority = 0;

    // Null when the image cannot be loaded.
    static ZQTouchableSprite* create(const std::string& path);
    static ZQTouchableSprite* createWithTexture(stage::Texture* texture);

    // (-w/2, -h/2, w, h) for a texture of w x h, relative to the anchor point.
    stage::Rect rect() const;
    bool containsTouchLocation(const stage::Touch& touch) const;

    bool onTouchBegan(const stage::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

protected:
    ZQTouchableSprite() = default;

private:
    stage::TouchRegistration touch_{this, kTouchPriority, /*swallows=*/true};
};

}  // namespace zq
