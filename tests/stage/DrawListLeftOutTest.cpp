// What the draw pass leaves out of a frame because it cannot change a pixel (quads wholly
// outside the window, wholly transparent quads under a blend that keeps the destination),
// and the opaque fill of the whole window that becomes the frame's clear colour.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "StageFixture.h"
#include "stage/base/FileUtils.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/DrawList.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

namespace fs = std::filesystem;
using stage::BlendFactor;
using stage::BlendFunc;
using stage::Color4B;
using stage::Ref;
using stage::Vec2;

// The clear colour set in SetUp. It differs from kGreen, so the frame's clear colour alone tells
// whether a fill was taken over.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kGreen{0, 160, 0, 255};

class DrawListLeftOutTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot((fs::path(__FILE__).parent_path() / "fixtures").string());
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
        stage::Stage::instance().setClearColor(kBlack);
    }
    void TearDown() override {
        // Releases the fixture's reference before the base class tears down; as a member it would
        // otherwise last until the fixture is destroyed.
        scene = nullptr;
        StageTest::TearDown();
        stage::FileUtils::setAssetRoot("");
    }
    // Steps one frame and returns the backend's record of it by reference, so read the result
    // before stepping again.
    const stage::HeadlessBackend::Frame& draw() {
        backend.step(kFrame);
        return backend.lastFrame();
    }
    // A 100 x 100 picture (the 2 x 2 fixture scaled) with its centre at (x, y).
    stage::Sprite* square(float x, float y) {
        stage::Sprite* sprite = stage::Sprite::create("gray_2x2.png");
        // Scaling 2 x 2 by 50 puts the edges 50 from the centre, the figure the positions in the
        // sprite cases are built on.
        sprite->setScale(50.0f);
        sprite->setPosition(x, y);
        scene->addChild(sprite);
        return sprite;
    }

    Ref<stage::Scene> scene;
};

struct SpriteCase {
    const char* name;
    float x, y;  // the centre, in the 1024 x 600 design space (the window's size here)
    // Only 0 counts as transparent; at 1 the quad may still change a pixel and has to be drawn.
    std::uint8_t opacity;
    BlendFunc blend;
    bool drawn;
};

TEST_F(DrawListLeftOutTest, SpritesOutsideTheWindowOrTransparentUnderAKeepingBlendAreLeftOut) {
    // The source factor One adds the colour in full whatever its alpha. At opacity 0 the target is
    // kept and the colour still added, so leaving the quad out would change the picture.
    const BlendFunc addsColour{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
    // With edges 50 from the centre, x = -51 spans -101 to -1 and is out. At x = 1074 the quad
    // spans 1024 to 1124: it touches the window's edge but covers no pixel. At 1073 it covers the
    // last column, 1023 to 1024, and must be drawn.
    const SpriteCase cases[] = {
        {"inside", 500, 300, 255, BlendFunc::alphaBlend(), true},
        {"half over the left edge", 0, 300, 255, BlendFunc::alphaBlend(), true},
        {"half over the top edge", 500, 600, 255, BlendFunc::alphaBlend(), true},
        {"wholly left", -51, 300, 255, BlendFunc::alphaBlend(), false},
        {"wholly right", 1075, 300, 255, BlendFunc::alphaBlend(), false},
        {"wholly below", 500, -51, 255, BlendFunc::alphaBlend(), false},
        {"wholly above", 500, 651, 255, BlendFunc::alphaBlend(), false},
        {"touching the right edge from outside", 1074, 300, 255, BlendFunc::alphaBlend(), false},
        {"one pixel in from the right", 1073, 300, 255, BlendFunc::alphaBlend(), true},
        {"transparent, alpha blend", 500, 300, 0, BlendFunc::alphaBlend(), false},
        {"transparent, additive", 500, 300, 0, BlendFunc::additive(), false},
        {"transparent, opaque blend overwrites", 500, 300, 0, BlendFunc::opaque(), true},
        {"transparent, source not scaled by alpha", 500, 300, 0, addsColour, true},
        {"nearly transparent", 500, 300, 1, BlendFunc::alphaBlend(), true},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the sprites of earlier cases would still be in the scene and add to the
        // count.
        scene->removeAllChildren();
        stage::Sprite* sprite = square(c.x, c.y);
        sprite->setOpacity(c.opacity);
        sprite->setBlendFunc(c.blend);
        EXPECT_EQ(draw().calls.size(), c.drawn ? 1u : 0u);
    }
}

TEST_F(DrawListLeftOutTest, ALeftOutQuadDoesNotKeepItsNeighboursInBatchesOfTheirOwn) {
    square(200, 300);
    stage::Sprite* hidden = square(500, 300);
    hidden->setOpacity(0);
    // The blend differs from its neighbours' on purpose. If the hidden quad reached the batching,
    // it would split the two visible squares into separate calls; left out, it lets them merge
    // into one of 2 x 4 = 8 vertices.
    hidden->setBlendFunc(BlendFunc::additive());
    square(800, 300);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 1u) << "the two visible squares share texture and blend";
    EXPECT_EQ(frame.calls[0].vertices.size(), 8u);
}

struct FillCase {
    const char* name;
    // Runs on an emptied scene and adds nodes in drawing order, which matters because a fill
    // qualifies only when it is drawn first.
    std::function<void(stage::Scene&)> build;
    bool becomesClear;  // the layer's colour is the clear colour and it draws no call
    // The calls left after the fill is taken out, if it is: a picture on an opaque layer gives 1,
    // a picture under one gives 2.
    std::size_t calls;
};

TEST_F(DrawListLeftOutTest, AnOpaqueFillOfTheWholeWindowFirstBecomesTheClearColour) {
    // The refused cases each break one condition. Alpha 200 lets the colour beneath show through,
    // and a height of 599 leaves the top window row uncovered, so clearing to green would paint
    // pixels the layer does not.
    const FillCase cases[] = {
        {"an opaque layer over the window", [](stage::Scene& s) { s.addChild(stage::ColorLayer::create(kGreen)); },
         true, 0},
        {"the same layer with the opaque blend",
         [](stage::Scene& s) {
             stage::ColorLayer* layer = stage::ColorLayer::create(kGreen);
             layer->setBlendFunc(BlendFunc::opaque());
             s.addChild(layer);
         },
         true, 0},
        {"a layer bigger than the window",
         [](stage::Scene& s) {
             stage::ColorLayer* layer = stage::ColorLayer::create(kGreen, 1200, 700);
             // From (-50, -50), 1200 x 700 reaches (1150, 650), past the 1024 x 600 window on all
             // four sides.
             layer->setPosition(-50, -50);
             s.addChild(layer);
         },
         true, 0},
        {"an opaque layer and a picture on it",
         [](stage::Scene& s) {
             s.addChild(stage::ColorLayer::create(kGreen));
             stage::Sprite* sprite = stage::Sprite::create("gray_2x2.png");
             sprite->setPosition(100, 100);
             s.addChild(sprite);
         },
         true, 1},
        {"a translucent layer", [](stage::Scene& s) { s.addChild(stage::ColorLayer::create({0, 160, 0, 200})); },
         false, 1},
        {"a layer short of the top row",
         [](stage::Scene& s) { s.addChild(stage::ColorLayer::create(kGreen, 1024, 599)); }, false, 1},
        {"a layer turned a little",
         [](stage::Scene& s) {
             stage::ColorLayer* layer = stage::ColorLayer::create(kGreen, 3000, 3000);
             layer->setAnchorPoint(Vec2(0.5f, 0.5f));  // turned about its centre, the window's
             // The position is that of the lower-left corner, so the centre lands on (512, 300).
             // At 1500 from centre to side, against about 593 from centre to window corner, the
             // turned layer still covers the whole window. The case therefore shows that rotation
             // alone keeps it a drawn quad.
             layer->setPosition(512 - 1500, 300 - 1500);
             layer->setRotation(10.0f);
             s.addChild(layer);
         },
         false, 1},
        {"a layer drawn after a picture",
         [](stage::Scene& s) {
             stage::Sprite* sprite = stage::Sprite::create("gray_2x2.png");
             sprite->setPosition(100, 100);
             s.addChild(sprite);
             // Clearing comes before all drawing, so as a clear colour this layer would end up
             // under the picture instead of over it. The two calls stay apart because one has a
             // texture and the other has none.
             s.addChild(stage::ColorLayer::create(kGreen));
         },
         false, 2},
        {"a layer inside a clipping node",
         [](stage::Scene& s) {
             stage::Node* clip = stage::Node::create();
             // The clip box is as big as the window and cuts nothing off, so it is the clipping
             // itself that keeps the layer from becoming the clear colour.
             clip->setContentSize(stage::Size(1024, 600));
             clip->setClipsChildren(true);
             clip->addChild(stage::ColorLayer::create(kGreen));
             s.addChild(clip);
         },
         false, 1},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        c.build(*scene);
        const auto& frame = draw();
        // Checked together with the call count: a fill that set the clear colour and was drawn as
        // well would pass here and fail below.
        EXPECT_EQ(frame.clearColor, c.becomesClear ? kGreen : kBlack);
        EXPECT_EQ(frame.calls.size(), c.calls);
    }
}

TEST_F(DrawListLeftOutTest, WithoutTheWindowsSizeNothingIsLeftOut) {
    stage::ColorLayer* layer = stage::ColorLayer::create(kGreen);
    stage::Sprite* outside = stage::Sprite::create("gray_2x2.png");
    // Maps to window (-500, 1100), far outside, so this sprite would be dropped if the list knew
    // the window.
    outside->setPosition(-500, -500);
    scene->addChild(layer);
    scene->addChild(outside);
    stage::DrawList list;
    // Only the transform is given, not the window's size. Without the size the list cannot tell
    // that the layer covers the window or that the sprite lies outside it, so it must keep both.
    list.begin(stage::AffineTransform{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 600.0f});  // the window's y runs down
    scene->visit(list);
    EXPECT_FALSE(list.background().has_value());
    // Two batches, since the layer has no texture and the sprite has one.
    EXPECT_EQ(list.batches().size(), 2u);
}

}  // namespace
