// What the draw pass leaves out and which clips it drops: geometry that can touch no
// pixel (outside the window or its clip rectangle, or transparent under a blend that
// then keeps the target) is not handed to the backend, and geometry whose pixel box lies
// inside its clip rectangle is drawn unclipped, so that it merges with its unclipped
// neighbours. Anything that may touch a pixel is still drawn, with its clip if it may
// touch one outside it. An opaque fill of the whole window drawn first becomes the
// frame's clear colour instead of a batch.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/DrawList.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

using stage::BlendFactor;
using stage::BlendFunc;
using stage::Color4B;
using stage::PixelRect;
using stage::Ref;
using stage::Size;
using stage::Vec2;

// The window is the design size (1024 x 600), y flipped: design (x, y) is window
// (x, 600 - y). The clip box of the clipping cases is design (100, 100)-(200, 150), window
// x 100..200, y 450..500.
constexpr PixelRect kClipInWindow{100, 450, 100, 50};

class DrawListCullingTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    void TearDown() override {
        scene = nullptr;
        StageTest::TearDown();
    }

    // A 20 x 20 opaque square with its bottom-left corner at `at` in its parent's space.
    stage::Sprite* square(stage::Node* parent, Vec2 at) {
        stage::Texture* texture = stage::TextureCache::shared().getTexture("square");
        if (!texture) {
            stage::Image image(20, 20);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) image.set(x, y, {200, 100, 50, 255});
            texture = stage::TextureCache::shared().addImage(image, "square");
        }
        stage::Sprite* sprite = stage::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(at);
        parent->addChild(sprite);
        return sprite;
    }
    stage::Node* clipBox() {
        stage::Node* clip = stage::Node::create();
        clip->setContentSize(Size(100, 50));
        clip->setPosition(100, 100);
        clip->setClipsChildren(true);
        scene->addChild(clip);
        return clip;
    }
    const std::vector<stage::HeadlessBackend::DrawCall>& draw() {
        backend.step(kFrame);
        return backend.lastFrame().calls;
    }

    Ref<stage::Scene> scene;
};

TEST_F(DrawListCullingTest, GeometryThatCanTouchNoPixelOfTheWindowIsLeftOut) {
    struct Case {
        const char* what;
        Vec2 at;
        std::uint8_t opacity;
        BlendFunc blend;
        bool drawn;
    };
    const Case cases[] = {
        {"in the middle", {500, 300}, 255, BlendFunc::alphaBlend(), true},
        {"wholly left of the window", {-30, 300}, 255, BlendFunc::alphaBlend(), false},
        {"its right edge on the window's left edge", {-20, 300}, 255, BlendFunc::alphaBlend(), false},
        {"half a pixel over the left edge", {-19.5f, 300}, 255, BlendFunc::alphaBlend(), true},
        {"wholly right of the window", {1024, 300}, 255, BlendFunc::alphaBlend(), false},
        {"one pixel over the right edge", {1023, 300}, 255, BlendFunc::alphaBlend(), true},
        {"wholly below the window", {500, -20}, 255, BlendFunc::alphaBlend(), false},
        {"half a pixel over the bottom edge", {500, -19.5f}, 255, BlendFunc::alphaBlend(), true},
        {"wholly above the window", {500, 600}, 255, BlendFunc::alphaBlend(), false},
        {"transparent, blended", {500, 300}, 0, BlendFunc::alphaBlend(), false},
        {"transparent, added", {500, 300}, 0, BlendFunc::additive(), false},
        {"transparent but replacing the target", {500, 300}, 0, BlendFunc::opaque(), true},
        {"transparent, its colour added unscaled", {500, 300}, 0, {BlendFactor::One, BlendFactor::OneMinusSrcAlpha},
         true},
        {"nearly transparent", {500, 300}, 1, BlendFunc::alphaBlend(), true},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        stage::Sprite* sprite = square(scene.get(), c.at);
        sprite->setOpacity(c.opacity);
        sprite->setBlendFunc(c.blend);
        const auto& calls = draw();
        if (!c.drawn) {
            EXPECT_TRUE(calls.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].vertices.size(), 4u) << c.what << ": the whole quad, not a cut one";
        EXPECT_FALSE(calls[0].clipped) << c.what;
    }
}

TEST_F(DrawListCullingTest, AClipIsKeptOnlyWhereTheGeometryMayReachOutsideIt) {
    struct Case {
        const char* what;
        Vec2 at;  // in the clip box's space (100 x 50)
        bool drawn;
        bool clipped;
    };
    const Case cases[] = {
        {"wholly inside", {10, 10}, true, false},
        {"in the bottom-left corner", {0, 0}, true, false},
        {"in the top-right corner", {80, 30}, true, false},
        {"half a pixel inside the left edge", {0.5f, 10}, true, false},
        {"half a pixel over the left edge", {-0.5f, 10}, true, true},
        {"over the right edge", {90, 10}, true, true},
        {"over the top edge", {10, 40}, true, true},
        {"wholly left of the box, on screen", {-40, 10}, false, false},
        {"its left edge on the box's right edge", {100, 10}, false, false},
        {"wholly above the box, on screen", {10, 60}, false, false},
    };
    for (const Case& c : cases) {
        scene->removeAllChildren();
        square(clipBox(), c.at);
        const auto& calls = draw();
        if (!c.drawn) {
            EXPECT_TRUE(calls.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].vertices.size(), 4u) << c.what;
        EXPECT_EQ(calls[0].clipped, c.clipped) << c.what;
        if (c.clipped) {
            EXPECT_EQ(calls[0].clip, kClipInWindow) << c.what;
        }
    }
}

TEST_F(DrawListCullingTest, GeometryInsideItsClipMergesWithItsUnclippedNeighbours) {
    square(scene.get(), Vec2(20, 20));
    stage::Node* clip = clipBox();
    square(clip, Vec2(10, 10));
    square(clip, Vec2(90, 10));  // reaches out: clipped, a batch of its own
    square(clip, Vec2(40, 10));
    square(scene.get(), Vec2(300, 20));
    const auto& calls = draw();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[0].clipped);
    EXPECT_EQ(calls[0].vertices.size(), 8u) << "the first square and the one inside the box";
    EXPECT_TRUE(calls[1].clipped);
    EXPECT_EQ(calls[1].clip, kClipInWindow);
    EXPECT_EQ(calls[1].vertices.size(), 4u);
    EXPECT_FALSE(calls[2].clipped);
    EXPECT_EQ(calls[2].vertices.size(), 8u) << "the last square inside the box and the one after it";
    // Indices count from each batch's first vertex: the second quad of a batch uses 4..7.
    ASSERT_EQ(calls[2].indices.size(), 12u);
    EXPECT_EQ(*std::max_element(calls[2].indices.begin(), calls[2].indices.end()), 7);
    EXPECT_EQ(*std::min_element(calls[2].indices.begin() + 6, calls[2].indices.end()), 4);
}

TEST_F(DrawListCullingTest, LeftOutGeometryLeavesTheNextBatchsIndicesRight) {
    square(scene.get(), Vec2(20, 20));
    square(scene.get(), Vec2(-100, 20));  // off screen, between two that are drawn
    stage::Sprite* faded = square(scene.get(), Vec2(40, 20));
    faded->setOpacity(0);
    square(scene.get(), Vec2(60, 20));
    const auto& calls = draw();
    ASSERT_EQ(calls.size(), 1u);
    const auto& call = calls[0];
    ASSERT_EQ(call.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(call.vertices[0].x, 20.0f);
    EXPECT_FLOAT_EQ(call.vertices[4].x, 60.0f);
    ASSERT_EQ(call.indices.size(), 12u);
    for (int index : call.indices) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 8);
    }
}

TEST_F(DrawListCullingTest, AnOpaqueFillOfTheWholeWindowDrawnFirstBecomesTheClearColour) {
    constexpr Color4B kBlack{0, 0, 0, 255};
    constexpr Color4B kGreen{0, 160, 0, 255};
    struct Case {
        const char* what;
        std::function<void(stage::Scene&)> build;
        bool becomesClear;  // the layer's colour is the frame's clear colour, and no call for it
        std::size_t calls;
    };
    auto layer = [kGreen](stage::Scene& s) { s.addChild(stage::ColorLayer::create(kGreen)); };
    const Case cases[] = {
        {"an opaque layer over the window", layer, true, 0},
        {"with the opaque blend",
         [kGreen](stage::Scene& s) {
             stage::ColorLayer* fill = stage::ColorLayer::create(kGreen);
             fill->setBlendFunc(BlendFunc::opaque());
             s.addChild(fill);
         },
         true, 0},
        {"bigger than the window",
         [kGreen](stage::Scene& s) {
             stage::ColorLayer* fill = stage::ColorLayer::create(kGreen, 1200, 700);
             fill->setPosition(-50, -50);
             s.addChild(fill);
         },
         true, 0},
        {"with a picture on it",
         [this, layer](stage::Scene& s) {
             layer(s);
             square(&s, Vec2(100, 100));
         },
         true, 1},
        {"translucent", [](stage::Scene& s) { s.addChild(stage::ColorLayer::create({0, 160, 0, 200})); }, false, 1},
        {"one row short of the top",
         [kGreen](stage::Scene& s) { s.addChild(stage::ColorLayer::create(kGreen, 1024, 599)); }, false, 1},
        {"turned a little",
         [kGreen](stage::Scene& s) {
             stage::ColorLayer* fill = stage::ColorLayer::create(kGreen, 3000, 3000);
             fill->setAnchorPoint(Vec2(0.5f, 0.5f));  // turned about its centre, the window's
             fill->setPosition(512 - 1500, 300 - 1500);
             fill->setRotation(10.0f);
             s.addChild(fill);
         },
         false, 1},
        {"drawn after a picture",
         [this, layer](stage::Scene& s) {
             square(&s, Vec2(100, 100));
             layer(s);
         },
         false, 2},
        {"inside a clipping node",
         [kGreen](stage::Scene& s) {
             stage::Node* clip = stage::Node::create();
             clip->setContentSize(Size(1024, 600));
             clip->setClipsChildren(true);
             clip->addChild(stage::ColorLayer::create(kGreen));
             s.addChild(clip);
         },
         false, 1},
    };
    stage::Stage::instance().setClearColor(kBlack);
    for (const Case& c : cases) {
        scene->removeAllChildren();
        c.build(*scene);
        backend.step(kFrame);
        EXPECT_EQ(backend.lastFrame().clearColor, c.becomesClear ? kGreen : kBlack) << c.what;
        EXPECT_EQ(backend.lastFrame().calls.size(), c.calls) << c.what;
    }
}

TEST_F(DrawListCullingTest, WithoutTheWindowThereIsNoBackground) {
    scene->addChild(stage::ColorLayer::create({0, 160, 0, 255}));
    stage::DrawList list;
    list.begin(stage::AffineTransform{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 600.0f});  // the window's y runs down
    scene->visit(list);
    EXPECT_FALSE(list.background().has_value());
    EXPECT_EQ(list.batches().size(), 1u);
}

}  // namespace
