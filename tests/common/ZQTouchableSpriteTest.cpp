/*
 * Taps on and around a sprite and reads from the probe whether each touch got past it; a count
 * that does not move means the sprite claimed it. The sprite shows only part of its texture, so
 * the touch area can be told from the visible one.
 */
#include "common/ZQTouchableSprite.h"

#include <gtest/gtest.h>

#include "DialogFixture.h"

namespace {

using zq::ZQTouchableSprite;

class TouchableSpriteTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // 80 x 40 texture, shown through a 20 x 10 rectangle: rect() still covers the texture.
        sprite = ZQTouchableSprite::createWithTexture(solid("touchable", 80, 40));
        ASSERT_NE(sprite, nullptr);
        sprite->setTextureRect(stage::Rect(0.0f, 0.0f, 20.0f, 10.0f));
        sprite->setPosition(200.0f, 100.0f);
        scene->addChild(sprite);
        frame();
    }
    ZQTouchableSprite* sprite = nullptr;
};

TEST_F(TouchableSpriteTest, ClaimsExactlyTheTouchesOnItsTexture) {
    // The rectangle is centred on the sprite, so at (200, 100) it spans x 160 to 240 and y 80 to
    // 120: (239, 119) is inside, (242, 100) outside.
    EXPECT_EQ(sprite->rect().origin, stage::Vec2(-40.0f, -20.0f));
    EXPECT_EQ(sprite->rect().size, stage::Size(80.0f, 40.0f));
    struct Case {
        stage::Vec2 point;
        bool claimed;
    } cases[] = {
        {{200.0f, 100.0f}, true},  {{239.0f, 119.0f}, true},  {{161.0f, 81.0f}, true},
        {{242.0f, 100.0f}, false}, {{200.0f, 122.0f}, false}, {{100.0f, 100.0f}, false},
    };
    for (const Case& c : cases) {
        const int before = probe.began;
        backend.tap(c.point);
        frame();
        EXPECT_EQ(probe.began - before, c.claimed ? 0 : 1) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TouchableSpriteTest, HiddenOrOffScreenItClaimsNothing) {
    sprite->setVisible(false);
    backend.tap({200.0f, 100.0f});
    frame();
    EXPECT_EQ(probe.began, 1);
    sprite->setVisible(true);
    sprite->removeFromParent();
    // No frame runs after the removal, so the handler must be unregistered immediately.
    EXPECT_FALSE(stage::TouchDispatcher::shared().hasHandler(static_cast<stage::TouchHandler*>(sprite)));
}

}  // namespace
