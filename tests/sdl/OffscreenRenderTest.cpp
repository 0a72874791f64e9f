// Scenes rendered off-screen with SDL's software renderer, checked at the pixels that
// matter: where a sprite lands for its anchor, a nine-slice's corners, a label's glyphs,
// a card turning in perspective, rotation, flips and tints, clipping and blending.

#include <fstream>
#include <utility>
#include <vector>

#include "SdlFixture.h"
#include "stage/text/BitmapLabel.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/TransitionTileFade.h"
#include "stage/actions/OrbitCamera.h"

namespace {

using stage::Color4B;
using stage::Image;
using stage::Rect;
using stage::Size;
using stage::Vec2;
using sdltest::describe;
using sdltest::near;

// Also the colour expected wherever nothing was drawn, so a black case means that no sprite
// reached that pixel.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

struct PixelCase {
    int x, y;  // window pixels, origin top-left
    Color4B expected;
    const char* what;
};

// Checks are non-fatal, so one run reports all the wrong pixels of a picture. Together they often
// show the cause, such as a shift or a swapped axis, where a single pixel would not.
void expectPixels(const Image& image, const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases) {
        const Color4B got = image.at(c.x, c.y);
        EXPECT_TRUE(near(got, c.expected)) << c.what << " at (" << c.x << "," << c.y << "): got " << describe(got)
                                           << ", want " << describe(c.expected);
    }
}

// The columns of row `y` whose colour is near `colour`: first and count.
std::pair<int, int> runOf(const Image& image, int y, Color4B colour) {
    // first stays -1 when no pixel matches. count takes in matches across the whole row, gaps
    // included, so it equals a width only where the colour forms one patch.
    int first = -1, count = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (near(image.at(x, y), colour, 40)) {
            if (first < 0) first = x;
            ++count;
        }
    }
    return {first, count};
}

int columnHeight(const Image& image, int x, Color4B colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) count += near(image.at(x, y), colour, 40);
    return count;
}

// Samples lie two or three pixels to either side of an edge, so rounding at the edge itself does
// not matter: the centred sprite starts at x 90 and is tested at 92 and 87.
TEST_F(OffscreenTest, SpritesLandWhereTheirAnchorsSay) {
    stage::Texture* red = solidTexture("red", 20, 10, kRed);
    ASSERT_TRUE(red);
    stage::Sprite* centred = stage::Sprite::createWithTexture(red);  // anchor (0.5, 0.5)
    centred->setPosition(Vec2(100, 100));
    scene->addChild(centred);
    stage::Sprite* corner = stage::Sprite::createWithTexture(red);
    // Anchor (0, 0) puts the position at the sprite's bottom-left corner, so it extends right and
    // up from there. Up in the design is towards lower rows in the window.
    corner->setAnchorPoint(Vec2(0, 0));
    corner->setPosition(Vec2(300, 300));
    scene->addChild(corner);

    // Design (100, 100) is window (100, 500); the centred sprite covers x 90..110, rows
    // 495..505. The corner sprite covers x 300..320, design y 300..310 = rows 290..300.
    expectPixels(frame(), {
                              {92, 497, kRed, "centred, inside bottom-left"},
                              {108, 503, kRed, "centred, inside top-right"},
                              {87, 500, kBlack, "left of centred"},
                              {113, 500, kBlack, "right of centred"},
                              {100, 492, kBlack, "above centred"},
                              {100, 508, kBlack, "below centred"},
                              {302, 292, kRed, "corner sprite, inside"},
                              {298, 295, kBlack, "left of the corner sprite"},
                              {302, 302, kBlack, "below the corner sprite"},
                              {302, 287, kBlack, "above the corner sprite"},
                          });
}

TEST_F(OffscreenTest, NineSliceKeepsItsCornersWhileStretching) {
    // 30 x 30: 10-pixel blue corners, green edges, red centre.
    Image image(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Columns and rows 0..9 and 20..29 form the border: a pixel in both borders is a
            // corner, in one of them an edge, in neither the centre.
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            image.set(x, y, edgeX && edgeY ? kBlue : (edgeX || edgeY ? kGreen : kRed));
        }
    }
    stage::Texture* texture = stage::TextureCache::shared().addImage(image, "nine");
    // The rectangle names the middle part that may stretch, x and y 10..19 of the 30-pixel
    // picture, which leaves a 10-pixel border on each side.
    stage::NineSlice* slice = stage::NineSlice::createWithTexture(texture, Rect(10, 10, 10, 10));
    ASSERT_TRUE(slice);
    // With the corners kept at 10 pixels, the middle grows to 180 x 80. The sample at (140, 496)
    // is 40 pixels in from the left: beyond a kept corner, but inside the 66 pixels of a stretched
    // one.
    slice->setPreferredSize(Size(200, 100));
    slice->setAnchorPoint(Vec2(0, 0));
    slice->setPosition(Vec2(100, 100));  // window x 100..300, rows 400..500
    scene->addChild(slice);

    // A plain stretch would make the corners 66 x 33 pixels; they stay 10 x 10.
    expectPixels(frame(), {
                              {104, 496, kBlue, "bottom-left corner"},
                              {296, 404, kBlue, "top-right corner"},
                              {104, 404, kBlue, "top-left corner"},
                              {296, 496, kBlue, "bottom-right corner"},
                              {140, 496, kGreen, "bottom edge, where a stretched corner would be"},
                              {104, 470, kGreen, "left edge, where a stretched corner would be"},
                              {260, 404, kGreen, "top edge"},
                              {200, 450, kRed, "centre"},
                              {96, 450, kBlack, "left of the slice"},
                              {200, 503, kBlack, "below the slice"},
                          });
}

TEST_F(OffscreenTest, LabelGlyphsStandWhereTheFontMetricsPutThem) {
    sdltest::TempAssets assets;
    // One glyph 'A': 4 x 6 white pixels at the page's top-left, yoffset 1, advance 5;
    // line height 8. "AA" is then two 4 x 6 blocks at x 0 and 5, y 1..7 up from the bottom.
    std::filesystem::create_directories(assets.root() / "fonts");
    // The stream is a temporary that is closed at the end of this statement, so the whole font
    // file is on disk before the label reads it.
    std::ofstream(assets.root() / "fonts" / "block.fnt")
        << "info face=\"Block\" size=8\n"
           "common lineHeight=8 base=7 scaleW=16 scaleH=8 pages=1\n"
           "page id=0 file=\"block_0.png\"\n"
           "chars count=1\n"
           "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15\n";
    // The page has the size that scaleW and scaleH state in the font file. Just the glyph's 4 x 6
    // pixels are painted white.
    Image page(16, 8);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) page.set(x, y, kWhite);
    ASSERT_TRUE(page.savePng((assets.root() / "fonts" / "block_0.png").string()));

    stage::BitmapLabel* label = stage::BitmapLabel::create("AA", "fonts/block.fnt");
    ASSERT_TRUE(label);
    // Two advances of 5 make the width 10, though the second glyph's pixels end at 9; the height
    // is one line of 8.
    EXPECT_EQ(label->getContentSize(), Size(10, 8));
    label->setAnchorPoint(Vec2(0, 0));
    // The label's box spans rows 392..400. The yoffset of 1 moves the glyph tops down to row 393,
    // and 6 rows of pixels leave one empty row at the bottom.
    label->setPosition(Vec2(200, 200));  // glyphs: x 200..204 and 205..209, rows 393..399
    scene->addChild(label);

    expectPixels(frame(), {
                              {201, 394, kWhite, "first glyph, top-left"},
                              {203, 398, kWhite, "first glyph, bottom-right"},
                              {206, 394, kWhite, "second glyph, top-left"},
                              {208, 398, kWhite, "second glyph, bottom-right"},
                              {204, 396, kBlack, "the gap between the glyphs' advances"},
                              {211, 396, kBlack, "after the text"},
                              {202, 391, kBlack, "above the glyphs (line top less yoffset)"},
                              {202, 400, kBlack, "below the glyphs (the baseline gap)"},
                          });
}

TEST_F(OffscreenTest, CardTurningAboutItsVerticalAxisNarrowsInPerspective) {
    stage::Texture* face = solidTexture("card", 100, 140, kGreen);
    stage::Sprite* card = stage::Sprite::createWithTexture(face);
    card->setPosition(Vec2(512, 300));  // window x 462..562, rows 230..370
    scene->addChild(card);
    // Taken before the action starts, as the measure of the card facing the viewer: row 300 runs
    // through its middle and must show the full 100 pixels.
    const Image flat = frame();
    EXPECT_EQ(runOf(flat, 300, kGreen).second, 100);

    // A quarter turn over one second: half-way is 45 degrees.
    card->runAction(stage::OrbitCamera::create(1.0f, 1.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f));
    const Image halfway = frame(0.5f);
    // cos(45) of 100 pixels is about 71. The limits of 55 and 95 leave room for perspective, which
    // widens the near half and narrows the far one.
    const auto [left, width] = runOf(halfway, 300, kGreen);
    EXPECT_LT(width, 95) << "a turned card is narrower";
    EXPECT_GT(width, 55) << "at 45 degrees about cos(45) of its width is left";
    // The right edge moves away from the eye: it is drawn shorter than the left.
    const int nearHeight = columnHeight(halfway, left + 2, kGreen);
    const int farHeight = columnHeight(halfway, left + width - 3, kGreen);
    EXPECT_GT(nearHeight, farHeight + 4) << "perspective: near " << nearHeight << ", far " << farHeight;
    EXPECT_GT(nearHeight, 140) << "the near edge comes closer than the card's plane";

    // The action goes on from where the last frame left it, so a second half-second completes the
    // 90 degrees.
    const Image edgeOn = frame(0.5f);
    EXPECT_LE(runOf(edgeOn, 300, kGreen).second, 2) << "at 90 degrees the card is an edge";
}

// At 135 degrees the card is seen from behind. The sprite has no separate back, so the same
// picture must appear with its halves swapped, at about 71 of its 100 pixels.
TEST_F(OffscreenTest, CardTurnedPastItsEdgeShowsItsFaceMirrored) {
    // Left half red, right half blue.
    Image halves(100, 140);
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 100; ++x) halves.set(x, y, x < 50 ? kRed : kBlue);
    stage::Sprite* card = stage::Sprite::createWithTexture(stage::TextureCache::shared().addImage(halves, "halves"));
    card->setPosition(Vec2(512, 300));
    scene->addChild(card);
    const Image before = frame();
    EXPECT_LT(runOf(before, 300, kRed).first, runOf(before, 300, kBlue).first);

    card->runAction(stage::OrbitCamera::create(1.0f, 1.0f, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f));
    const Image turned = frame(0.75f);  // 135 degrees: past the edge
    const auto [redFirst, redCount] = runOf(turned, 300, kRed);
    const auto [blueFirst, blueCount] = runOf(turned, 300, kBlue);
    // These must be fatal: runOf() gives -1 as the first column of a missing colour, so without
    // any blue the comparison redFirst > blueFirst would pass for nothing.
    ASSERT_GT(redCount, 0);
    ASSERT_GT(blueCount, 0);
    EXPECT_GT(redFirst, blueFirst) << "the red half now lies on the right";
    EXPECT_LT(redCount + blueCount, 95) << "and the card is still narrowed";
}

TEST_F(OffscreenTest, RotationFlipsAndTintTurnTheRightWay) {
    // 40 x 20: red left half, blue right half; and one with a green top and white bottom.
    Image sides(40, 20), levels(40, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            sides.set(x, y, x < 20 ? kRed : kBlue);
            levels.set(x, y, y < 10 ? kGreen : kWhite);
        }
    }
    stage::Texture* sidesTexture = stage::TextureCache::shared().addImage(sides, "sides");
    stage::Texture* levelsTexture = stage::TextureCache::shared().addImage(levels, "levels");
    // Adds a sprite and returns it for the one change under test. Centres are 100 pixels apart and
    // the sprites 40 wide, so neighbours never touch, even when one is turned.
    auto add = [this](stage::Texture* texture, float x) {
        stage::Sprite* s = stage::Sprite::createWithTexture(texture);
        s->setPosition(Vec2(x, 300));  // window row 300 is its middle
        scene->addChild(s);
        return s;
    };
    add(sidesTexture, 100);
    add(sidesTexture, 200)->setFlippedX(true);
    // Positive angles turn clockwise, which brings the left, red half to the top. The sprite then
    // covers x 290..310 and rows 280..320, so (315, 300), inside it before the turn, must be
    // black.
    add(sidesTexture, 300)->setRotation(90.0f);
    add(levelsTexture, 400);
    add(levelsTexture, 500)->setFlippedY(true);
    // The tint multiplies each channel of the texture, so a white one takes on exactly the tint's
    // colour.
    stage::Sprite* tinted = add(solidTexture("white", 40, 20, kWhite), 600);
    tinted->setColor({0, 255, 0});
    stage::Sprite* dimmed = add(solidTexture("white", 40, 20, kWhite), 700);
    dimmed->setColor({255, 0, 0});
    // Half opacity over black leaves 255 * 128 / 255 = 128 of red.
    dimmed->setOpacity(128);

    expectPixels(frame(), {
                              {92, 300, kRed, "plain: red on the left"},
                              {108, 300, kBlue, "plain: blue on the right"},
                              {192, 300, kBlue, "flipped across: blue on the left"},
                              {208, 300, kRed, "flipped across: red on the right"},
                              {300, 284, kRed, "turned a quarter clockwise: red on top"},
                              {300, 316, kBlue, "turned a quarter clockwise: blue below"},
                              {315, 300, kBlack, "turned: no longer 40 wide"},
                              {400, 295, kGreen, "plain: green on top"},
                              {400, 305, kWhite, "plain: white below"},
                              {500, 295, kWhite, "flipped upside down: white on top"},
                              {500, 305, kGreen, "flipped upside down: green below"},
                              {600, 300, kGreen, "white tinted green"},
                              {700, 300, {128, 0, 0, 255}, "white tinted red at half opacity over black"},
                          });
}

TEST_F(OffscreenTest, OpacityAndBlendFunctionsMixWithWhatIsBelow) {
    // Added first, so it lies below the sprites and gives each blend a known colour to mix with.
    scene->addChild(stage::ColorLayer::create(kBlue));
    stage::Texture* red = solidTexture("red", 40, 40, kRed);
    stage::Sprite* half = stage::Sprite::createWithTexture(red);
    half->setPosition(Vec2(100, 300));
    // The source counts 128/255 and the layer the remaining 127/255, which gives red 128 and blue
    // 127.
    half->setOpacity(128);
    scene->addChild(half);
    stage::Sprite* added = stage::Sprite::createWithTexture(red);
    added->setPosition(Vec2(200, 300));
    added->setBlendFunc(stage::BlendFunc::additive());
    scene->addChild(added);
    // The texels are red with alpha 0. Ordinary alpha blending would leave the blue layer as it
    // was, so red on the screen shows that the colour was copied without regard to alpha.
    stage::Sprite* opaque = stage::Sprite::createWithTexture(solidTexture("clear-red", 40, 40, {255, 0, 0, 0}));
    opaque->setPosition(Vec2(300, 300));
    opaque->setBlendFunc(stage::BlendFunc::opaque());
    scene->addChild(opaque);

    expectPixels(frame(), {
                              {100, 300, {128, 0, 127, 255}, "red at half opacity over blue"},
                              {200, 300, {255, 0, 255, 255}, "red added to blue"},
                              {300, 300, {255, 0, 0, 255}, "opaque copy ignores the source's alpha"},
                              {400, 300, kBlue, "the layer alone"},
                          });
}

TEST_F(OffscreenTest, ClippingNodeCutsItsChildrenAtItsBox) {
    stage::Node* clip = stage::Node::create();
    clip->setContentSize(Size(50, 50));
    clip->setPosition(Vec2(600, 100));  // window x 600..650, rows 450..500
    clip->setClipsChildren(true);
    scene->addChild(clip);
    // Centred in the 50 x 50 box, the sprite reaches 50 pixels past it on each side, window x
    // 550..700. The samples 5 pixels outside the box would therefore be red without clipping.
    stage::Sprite* big = stage::Sprite::createWithTexture(solidTexture("big", 150, 150, kRed));
    big->setPosition(Vec2(25, 25));
    clip->addChild(big);

    expectPixels(frame(), {
                              {625, 475, kRed, "inside the clip"},
                              {595, 475, kBlack, "left of the clip"},
                              {655, 475, kBlack, "right of the clip"},
                              {625, 445, kBlack, "above the clip"},
                              {625, 505, kBlack, "below the clip"},
                          });
}

TEST_F(OffscreenTest, TileFadeUncoversTheIncomingSceneFromItsFirstCorner) {
    scene->addChild(stage::ColorLayer::create(kRed));
    frame();
    stage::Scene* next = stage::Scene::create();
    next->addChild(stage::ColorLayer::create(kBlue));
    stage::Stage::instance().replaceScene(
        stage::TransitionTileFade::create(1.0f, next, stage::TransitionTileFade::Direction::TowardsTopRight));
    frame();
    // Half of the one-second transition. Tiles of the outgoing red scene vanish from the bottom
    // left towards the top right, so the two far corners already differ while the middle is still
    // changing.
    const Image halfway = frame(0.5f);
    expectPixels(halfway, {
                              {20, 580, kBlue, "bottom-left: its tiles have gone"},
                              {1000, 20, kRed, "top-right: its tiles are still there"},
                          });
    // How far a middle tile has got is left open: red, blue or a mixture passes, and a pixel with
    // neither fails.
    const Color4B middle = halfway.at(512, 300);
    EXPECT_TRUE(middle.r > 0 || middle.b > 0) << "the middle is on its way: " << describe(middle);
    // 0.5 s and 0.6 s together pass the transition's 1.0 s; the picture is then taken from the
    // frame after it, when the incoming scene must fill the window.
    frame(0.6f);
    expectPixels(frame(), {
                              {20, 580, kBlue, "bottom-left after the end"},
                              {1000, 20, kBlue, "top-right after the end"},
                          });
}

TEST_F(OffscreenTest, TexturesGoWithTheirLastReference) {
    // Compared with a starting count rather than zero, so textures that are alive before the test
    // do not matter.
    const std::size_t before = backend->liveTextureCount();
    {
        // The texture has three holders: this Ref, the cache and the release pool. removeTexture()
        // drops the cache's hold and the closing brace drops this one, which leaves the pool's
        // until the next frame.
        stage::Ref<stage::Texture> t = solidTexture("temporary", 4, 4, kRed);
        EXPECT_EQ(backend->liveTextureCount(), before + 1);
        stage::TextureCache::shared().removeTexture(t.get());
    }
    frame();  // the factory's reference leaves with the release pool
    EXPECT_EQ(backend->liveTextureCount(), before);
}

}  // namespace

namespace {

TEST_F(OffscreenTest, TheBackendCountsWhatEachFrameDrew) {
    // Three sprites on two textures, overlapping so that their order stays: red, green,
    // red (three calls, each on another texture than the one before), then a clear frame.
    stage::Texture* red = solidTexture("red", 40, 40, {255, 0, 0, 255});
    stage::Texture* green = solidTexture("green", 40, 40, {0, 255, 0, 255});
    // At 40 pixels wide the sprites cover x 80..120, 100..140 and 120..160. The second red one
    // overlaps the green, so drawing both reds in one call would change the picture.
    for (auto [texture, x] : {std::pair{red, 100.0f}, std::pair{green, 120.0f}, std::pair{red, 140.0f}}) {
        stage::Sprite* s = stage::Sprite::createWithTexture(texture);
        s->setPosition(x, 100.0f);
        scene->addChild(s);
    }
    frame();
    const stage::FrameDrawCounts counts = backend->lastFrameCounts();
    EXPECT_EQ(counts.calls, 3);
    // Each sprite is a quad of two triangles.
    EXPECT_EQ(counts.triangles, 6);
    // Red, green, red make three switches, so the first texture of a frame counts as one too.
    EXPECT_EQ(counts.textureSwitches, 3);

    // An empty frame must report zeros, which shows that the counts belong to the last frame and
    // do not add up over time.
    scene->removeAllChildren();
    frame();
    EXPECT_EQ(backend->lastFrameCounts().calls, 0);
    EXPECT_EQ(backend->lastFrameCounts().triangles, 0);
    EXPECT_EQ(backend->lastFrameCounts().textureSwitches, 0);
}

}  // namespace
