/*
 * Builds sprites, nine-slice boxes, bitmap labels, colour layers and clipping nodes on a headless
 * backend and checks the vertices, colours, clips and textures that reach it. Tests that look at
 * geometry add nodes to the scene and call draw(), which steps one frame and returns what the
 * backend recorded. Log output is caught in a list, so that failed loads can be checked for how
 * often they are reported. Design y runs up and window y runs down, so expected window positions
 * are 600 minus the design y. The texture and font caches are shared between tests, so a switch
 * turned on in one has to be turned off again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/text/BitmapFontCache.h"
#include "stage/text/BitmapLabel.h"
#include "stage/scene/ColorLayer.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/render/TextureCache.h"

namespace {

namespace fs = std::filesystem;
using stage::Rect;
using stage::Ref;
using stage::Size;
using stage::Vec2;

// Fixtures: rgba_3x2.png (3 x 2 pixels), gray_2x2.png, broken.png (not an image),
// fonts/tiny.fnt (line height 10, one page).
class DrawableTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot((fs::path(__FILE__).parent_path() / "fixtures").string());
        // The sink holds a pointer to this fixture, so it must be taken out again before the
        // fixture is destroyed. The one it replaces is kept for that.
        previous_ = stage::setLogSink(
            [this](stage::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    void TearDown() override {
        scene = nullptr;
        StageTest::TearDown();
        // Put back after the base class has torn down, so lines logged during that still go to the
        // fixture's list, which is alive until the destructor.
        stage::setLogSink(std::move(previous_));
        stage::FileUtils::setAssetRoot("");
    }
    const stage::HeadlessBackend::Frame& draw() {
        backend.step(kFrame);
        return backend.lastFrame();
    }

    // Log lines since the last clear(). Tests clear it before the step whose reports they count.
    std::vector<std::string> lines;
    Ref<stage::Scene> scene;

private:
    stage::LogSink previous_;
};

TEST_F(DrawableTest, SpriteTakesTheImageSizeAndDrawsOneQuadInWindowPixels) {
    stage::Sprite* s = stage::Sprite::create("rgba_3x2.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(3, 2));
    s->setPosition(100, 50);  // anchor at the centre
    // The 3 x 2 picture becomes 30 x 20 about (100, 50): design x 85 to 115 and y 40 to 60, which
    // is window y 560 down to 540.
    s->setScale(10);
    scene->addChild(s);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 1u);
    const auto& call = frame.calls[0];
    EXPECT_EQ(call.texture, s->getTexture()->getHandle());
    ASSERT_EQ(call.vertices.size(), 4u);
    ASSERT_EQ(call.indices.size(), 6u);
    // Bottom-left corner of the sprite: design (85, 40), window (85, 600 - 40).
    EXPECT_FLOAT_EQ(call.vertices[0].x, 85);
    EXPECT_FLOAT_EQ(call.vertices[0].y, 560);
    // Vertex 3 is the corner opposite vertex 0, the top right, so these two vertices fix the whole
    // box.
    EXPECT_FLOAT_EQ(call.vertices[3].x, 115);
    EXPECT_FLOAT_EQ(call.vertices[3].y, 540);
    // The bottom edge samples the image's last row.
    EXPECT_FLOAT_EQ(call.vertices[0].v, 1.0f);
    EXPECT_FLOAT_EQ(call.vertices[3].v, 0.0f);
    const stage::Image* pixels = backend.textureImage(call.texture);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), 3);
}

TEST_F(DrawableTest, TextureRectSetsSizeAndCoordinatesAndTheTintReachesVertices) {
    // The rectangle is in image pixels counted from the top left: the two right-hand pixels of the
    // top row.
    stage::Sprite* s = stage::Sprite::create("rgba_3x2.png", Rect(1, 0, 2, 1));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(2, 1));
    s->setColor({255, 0, 0});
    s->setOpacity(128);
    // Left unplaced, the sprite is centred on the window's bottom-left corner. Part of it is on
    // screen, which is enough for it to be drawn.
    scene->addChild(s);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 1u);
    const stage::Vertex& v = frame.calls[0].vertices[0];
    // The rectangle starts at pixel 1 of 3 across, so u is 1/3. Vertex 0 is at the bottom, and the
    // rectangle ends after row 1 of 2, so v is 1/2.
    EXPECT_FLOAT_EQ(v.u, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(v.v, 0.5f);
    // The opacity goes into alpha alone; red stays 255 and is not scaled down to 128.
    EXPECT_EQ(v.color, (stage::Color4B{255, 0, 0, 128}));
}

TEST_F(DrawableTest, MissingAndBrokenImagesGiveNullAndOneLineEach) {
    const std::string cases[] = {"nope/none.png", "broken.png"};
    for (const std::string& path : cases) {
        lines.clear();
        EXPECT_EQ(stage::Sprite::create(path), nullptr) << path;
        // The nine-slice asks for the same path between two sprite attempts, so the single log
        // line also shows that the failure is remembered across node types.
        EXPECT_EQ(stage::NineSlice::create(path, Rect(1, 1, 1, 1)), nullptr) << path;
        EXPECT_EQ(stage::Sprite::create(path), nullptr) << path;
        EXPECT_EQ(lines.size(), 1u) << path;  // one for the path; later attempts neither read nor log
        EXPECT_EQ(stage::TextureCache::shared().getTexture(path), nullptr);
    }
    EXPECT_EQ(stage::BitmapLabel::create("A", "fonts/none.fnt"), nullptr);
}

// With stand-ins on (as the game runs), a lost picture or font still gives something to
// draw: one plain square for every missing picture, boxes for a missing font's letters,
// each path told of once however often it is asked for.
TEST_F(DrawableTest, WithStandInsMissingPicturesAndFontsGiveAPlainShapeAndOneLinePerPath) {
    struct StandIns {
        StandIns() {
            stage::TextureCache::shared().setStandInsForMissing(true);
            stage::BitmapFontCache::shared().setStandInsForMissing(true);
        }
        ~StandIns() {
            stage::TextureCache::shared().setStandInsForMissing(false);
            stage::BitmapFontCache::shared().setStandInsForMissing(false);
        }
    } on;
    const std::string cases[] = {"nope/form.png", "broken.png", "nope/ring.png"};
    // Kept outside the loop over paths, so the sprites of all three paths are compared with the
    // very first texture and not just with others of their own path.
    stage::Texture* first = nullptr;
    for (const std::string& path : cases) {
        lines.clear();
        for (int i = 0; i < 3; ++i) {
            stage::Sprite* sprite = stage::Sprite::create(path);
            ASSERT_NE(sprite, nullptr) << path;
            EXPECT_EQ(sprite->getContentSize(),
                      Size(stage::TextureCache::kStandInSide, stage::TextureCache::kStandInSide));
            if (!first) first = sprite->getTexture();
            EXPECT_EQ(sprite->getTexture(), first) << "one stand-in for every path";
            EXPECT_NE(stage::NineSlice::create(path, Rect(1, 1, 1, 1)), nullptr) << path;
        }
        // The decoder's line and the stand-in's.
        ASSERT_EQ(lines.size(), 2u) << path;
        EXPECT_NE(lines[1].find(path), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find("stand-in"), std::string::npos) << lines[1];
    }
    // Each path was asked for six times, by three sprites and three nine-slices, yet is listed
    // once, in the order of first request.
    EXPECT_EQ(stage::TextureCache::shared().missingPaths(), (std::vector<std::string>{cases[0], cases[1], cases[2]}));

    lines.clear();
    stage::BitmapLabel* label = nullptr;
    for (int i = 0; i < 3; ++i) {
        // Only the last label is drawn; the earlier ones are there to ask for the same missing
        // font again.
        label = stage::BitmapLabel::create("Ab c", "fonts/none.fnt");
        ASSERT_NE(label, nullptr);
    }
    label->setPosition(512, 300);  // on screen: geometry outside the window is not drawn
    scene->addChild(label);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 1u);
    EXPECT_EQ(frame.calls[0].vertices.size(), 3u * 4u) << "a box for each letter, none for the space";
    int fontLines = 0;
    // Adds 1 for each line that names the font. Other lines may be logged too, so the size of the
    // list is not compared.
    for (const std::string& line : lines) fontLines += line.find("fonts/none.fnt") != std::string::npos;
    EXPECT_EQ(fontLines, 2) << "the font's own line and the stand-in's, once";
}

TEST_F(DrawableTest, TheCacheSharesOneTexturePerPath) {
    stage::Sprite* a = stage::Sprite::create("gray_2x2.png");
    stage::Sprite* b = stage::Sprite::create("gray_2x2.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    // Counts the backend's textures as well as comparing pointers, so a second upload of the same
    // file would show.
    EXPECT_EQ(backend.liveTextureCount(), 1u);
}

TEST_F(DrawableTest, NineSliceKeepsItsCornersAndStretchesTheRest) {
    // rgba_3x2 with the centre (1, 0, 1, 1): one pixel fixed left and right, none at the
    // top, one at the bottom.
    stage::NineSlice* n = stage::NineSlice::create("rgba_3x2.png", Rect(1, 0, 1, 1));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getPreferredSize(), Size(3, 2));
    n->setAnchorPoint(Vec2(0, 0));
    // At 30 x 20 the columns become 1, 28 and 1 wide and the rows, from the top, 0, 19 and 1 high.
    // The empty top row gives no quads, which leaves 2 rows of 3 parts.
    n->setPreferredSize(Size(30, 20));
    scene->addChild(n);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 1u);
    const auto& vs = frame.calls[0].vertices;
    // Columns 1 | 1 | 1 and rows 0 | 1 | 1: six parts with pixels.
    ASSERT_EQ(vs.size(), 6u * 4u);
    std::vector<float> xs, ys;
    for (const auto& v : vs) {
        xs.push_back(v.x);
        ys.push_back(v.y);
    }
    EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 0.0f);
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 30.0f);
    // The left column stays 1 wide and the right column 1 wide: x = 1 and x = 29 exist.
    EXPECT_NE(std::find(xs.begin(), xs.end(), 1.0f), xs.end());
    EXPECT_NE(std::find(xs.begin(), xs.end(), 29.0f), xs.end());
    // The bottom row (1 pixel of the image) stays 1 high: window y 599 exists.
    EXPECT_NE(std::find(ys.begin(), ys.end(), 599.0f), ys.end());

    // Smaller than its borders: they shrink, nothing is drawn outside the box.
    n->setPreferredSize(Size(1, 1));
    // The side columns want 1 + 1 = 2 in a width of 1, so unshrunk they would overlap or stick
    // out. The earlier vertices belong to the previous frame and are not read after this step.
    const auto& small = draw();
    for (const auto& v : small.calls[0].vertices) {
        EXPECT_GE(v.x, 0.0f);
        EXPECT_LE(v.x, 1.0f);
    }
}

TEST_F(DrawableTest, BitmapLabelSizeComesFromTheFontMetrics) {
    stage::BitmapLabel* label = stage::BitmapLabel::create("AV", "fonts/tiny.fnt");
    ASSERT_NE(label, nullptr);
    // A 6 + V 6 - kerning 2 = 10 wide, one line of 10.
    EXPECT_EQ(label->getContentSize(), Size(10, 10));
    label->setString("A\nA");
    // Two lines of 10 high, as wide as one A. The kerning from the string before must not linger.
    EXPECT_EQ(label->getContentSize(), Size(6, 20));
    label->setWidth(40);
    label->setAlignment(stage::TextAlign::Center);
    // The set width replaces the measured 6, while the height still comes from the two lines.
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    label->setPosition(512, 300);  // both lines on screen
    scene->addChild(label);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 1u);  // one page: one batch
    EXPECT_EQ(frame.calls[0].vertices.size(), 8u);
    EXPECT_FALSE(label->setFontFile("fonts/none.fnt"));
    EXPECT_EQ(label->getFontFile(), "fonts/tiny.fnt");
}

TEST_F(DrawableTest, ColorLayerFillsItsBoxAndKeepsItsChildrenOpaque) {
    // Alpha 160 keeps this layer a drawn call. An opaque one over the whole window, drawn first,
    // would become the clear colour and leave only the child's call.
    stage::ColorLayer* dim = stage::ColorLayer::create({0, 0, 0, 160});
    stage::Sprite* box = stage::Sprite::create("gray_2x2.png");
    ASSERT_TRUE(dim && box);
    dim->addChild(box);
    scene->addChild(dim);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 2u);
    EXPECT_EQ(frame.calls[0].texture, 0u);
    EXPECT_EQ(frame.calls[0].vertices[0].color, (stage::Color4B{0, 0, 0, 160}));
    // Vertex 3 is the top-right corner: created without a size, the layer takes the window's width
    // of 1024.
    EXPECT_FLOAT_EQ(frame.calls[0].vertices[3].x, 1024);
    // The layer's 160 must not be multiplied into its children, or a dialog box on a dimming layer
    // would turn see-through with it.
    EXPECT_EQ(frame.calls[1].vertices[0].color.a, 255);
}

TEST_F(DrawableTest, ClippingNodesClipTheirChildrenOnly) {
    stage::Node* clip = stage::Node::create();
    clip->setContentSize(Size(100, 50));
    clip->setPosition(10, 20);
    clip->setClipsChildren(true);
    // Left unplaced on purpose: its centre sits on the box's bottom-left corner, so it reaches 1
    // outside. Wholly inside, it would be drawn unclipped and merge with the other sprite, which
    // has the same texture.
    stage::Sprite* inside = stage::Sprite::create("gray_2x2.png");
    clip->addChild(inside);
    stage::Sprite* outside = stage::Sprite::create("gray_2x2.png");
    scene->addChild(clip);
    scene->addChild(outside);
    const auto& frame = draw();
    ASSERT_EQ(frame.calls.size(), 2u);
    EXPECT_TRUE(frame.calls[0].clipped);
    // Design (10, 20)-(110, 70) is window x 10..110, y 530..580.
    EXPECT_EQ(frame.calls[0].clip, (stage::PixelRect{10, 530, 100, 50}));
    // The clip has to end with the node's children and not carry over to the next sibling.
    EXPECT_FALSE(frame.calls[1].clipped);
}

}  // namespace

namespace {

TEST_F(DrawableTest, ReloadingTexturesKeepsSpritesOnTheirTexture) {
    stage::Sprite* s = stage::Sprite::create("gray_2x2.png");
    ASSERT_NE(s, nullptr);
    // A copy of the handle's value. The texture object stays the same through the reload and only
    // its handle changes, which is why sprites need no update.
    const stage::TextureHandle before = s->getTexture()->getHandle();
    stage::TextureCache::shared().addImage(stage::Image(1, 1), "memory/dot");  // no file to reload from
    // Counts the picture from a file and not the one made in memory, which has nothing to be read
    // again from.
    EXPECT_EQ(stage::TextureCache::shared().reloadAllTextures(), 1u);
    EXPECT_NE(s->getTexture()->getHandle(), before);
    EXPECT_EQ(backend.textureImage(before), nullptr);  // the old copy was freed
    ASSERT_NE(backend.textureImage(s->getTexture()->getHandle()), nullptr);
    // The reloaded picture and the untouched one from memory. A leaked old copy would make it 3,
    // and a dropped memory texture would make it 1.
    EXPECT_EQ(backend.liveTextureCount(), 2u);
}

}  // namespace
