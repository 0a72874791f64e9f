// The Stage draws a frame only when something on screen changed: a still scene draws
// nothing however many frames run, every kind of change draws, and work that runs every
// frame without changing anything draws nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SolidTexture.h"
#include "StageFixture.h"
#include "stage/actions/Actions.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/Scheduler.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/DrawList.h"
#include "stage/scene/Layer.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/TransitionTileFade.h"
#include "stage/text/BitmapLabel.h"
#include "stage/ui/Particles.h"

namespace {

namespace fs = std::filesystem;
using stage::Ref;
using stage::Stage;
using stage::Vec2;

// A node that changes what it draws behind the Stage's back (no markRedraw): the fault the
// checking mode is there to catch.
class SneakyNode : public stage::Node {
public:
    static SneakyNode* create() {
        Ref<SneakyNode> n = stage::adopt(new SneakyNode());
        return n->init() ? n.autorelease() : nullptr;
    }
    void draw(stage::DrawList& list) override {
        list.drawQuad(nullptr, stage::Rect(0, 0, width, 10), stage::Rect(0, 0, 1, 1), stage::Color4B(255, 0, 0, 255));
    }
    float width = 10;
};

// A node whose update runs every frame; it may set a label to what it already says.
class Ticker : public stage::Node {
public:
    static Ticker* create() {
        Ref<Ticker> n = stage::adopt(new Ticker());
        return n->init() ? n.autorelease() : nullptr;
    }
    void update(float dt) override {
        ++ticks;
        if (onTick) onTick(dt);
    }
    int ticks = 0;
    std::function<void(float)> onTick;
};

// Fixtures: fonts/tiny.fnt (one page), rgba_3x2.png.
// The stage's clear colour before anything sets it.
constexpr stage::Color4B kDefaultClearColor{0, 0, 0, 255};

class RedrawTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        stage::FileUtils::setAssetRoot((fs::path(__FILE__).parent_path() / "fixtures").string());
        scene = stage::Scene::create();
        layer = stage::Layer::create();
        scene->addChild(layer.get());
        sprite = stage::Sprite::createWithTexture(solidTexture("redraw-white", 8, 8));
        sprite->setPosition(100, 100);
        layer->addChild(sprite.get());
        label = stage::BitmapLabel::create("AV", "fonts/tiny.fnt");
        ASSERT_NE(label, nullptr);
        label->setPosition(200, 200);
        layer->addChild(label.get());
        spare = stage::Sprite::createWithTexture(solidTexture("redraw-red", 4, 4, {255, 0, 0, 255}));
        Stage::instance().runWithScene(scene.get());
        settle();
    }
    void TearDown() override {
        scene = nullptr;
        layer = nullptr;
        sprite = nullptr;
        label = nullptr;
        spare = nullptr;
        // The stage outlives the test: a changed clear colour must not make the next run's
        // change a no-op.
        Stage::instance().setClearColor(kDefaultClearColor);
        StageTest::TearDown();
        stage::FileUtils::setAssetRoot("");
    }
    // Runs frames until nothing is left to draw.
    void settle() { backend.steps(3, kFrame); }
    std::uint64_t drawn() const { return Stage::instance().getDrawnFrameCount(); }
    // Frames drawn over `frames` frames.
    std::uint64_t drawnOver(int frames) {
        const std::uint64_t before = drawn();
        backend.steps(frames, kFrame);
        return drawn() - before;
    }

public:
    // What the table of changes below reaches into.
    using StageTest::backend;
    Ref<stage::Scene> scene;
    Ref<stage::Layer> layer;
    Ref<stage::Sprite> sprite;
    Ref<stage::BitmapLabel> label;
    Ref<stage::Sprite> spare;  // not on screen
};

TEST_F(RedrawTest, AStillSceneDrawsNoFrame) {
    EXPECT_EQ(drawnOver(120), 0u);
    EXPECT_EQ(backend.frameCount(), drawn());
    EXPECT_EQ(Stage::instance().getFrameCount(), 123u);
}

struct Change {
    const char* name;
    std::function<void(RedrawTest&)> apply;
};

class EachChange : public RedrawTest, public ::testing::WithParamInterface<Change> {};

// Each change draws one frame, and the scene is still again after it.
TEST_P(EachChange, DrawsOneFrameThenNoMore) {
    GetParam().apply(*this);
    EXPECT_EQ(drawnOver(1), 1u);
    EXPECT_EQ(drawnOver(30), 0u);
}

const Change kChanges[] = {
    {"position", [](RedrawTest& t) { t.sprite->setPosition(101, 100); }},
    {"anchor", [](RedrawTest& t) { t.sprite->setAnchorPoint(Vec2(0, 0)); }},
    {"scale", [](RedrawTest& t) { t.sprite->setScaleY(2); }},
    {"rotation", [](RedrawTest& t) { t.sprite->setRotation(30); }},
    {"flip", [](RedrawTest& t) { t.sprite->setFlippedX(true); }},
    {"size", [](RedrawTest& t) { t.layer->setContentSize({10, 10}); }},
    {"visibility", [](RedrawTest& t) { t.sprite->setVisible(false); }},
    {"opacity", [](RedrawTest& t) { t.sprite->setOpacity(100); }},
    {"colour", [](RedrawTest& t) { t.sprite->setColor({10, 20, 30}); }},
    {"cascaded opacity", [](RedrawTest& t) {
         t.layer->setOpacity(10);  // nothing drawn changes until the layer cascades it
         t.layer->setCascadeOpacityEnabled(true);
     }},
    {"clipping", [](RedrawTest& t) { t.layer->setClipsChildren(true); }},
    {"texture", [](RedrawTest& t) { t.sprite->setTexture(solidTexture("redraw-blue", 8, 8, {0, 0, 255, 255})); }},
    {"texture rectangle", [](RedrawTest& t) { t.sprite->setTextureRect(stage::Rect(0, 0, 4, 4)); }},
    {"blend function", [](RedrawTest& t) { t.sprite->setBlendFunc(stage::BlendFunc::additive()); }},
    {"label text", [](RedrawTest& t) { t.label->setString("VA"); }},
    {"label width", [](RedrawTest& t) { t.label->setWidth(3); }},
    {"add child", [](RedrawTest& t) { t.layer->addChild(t.spare.get()); }},
    {"remove child", [](RedrawTest& t) { t.layer->removeChild(t.sprite.get()); }},
    {"reorder child", [](RedrawTest& t) { t.layer->reorderChild(t.sprite.get(), 5); }},
    {"effect", [](RedrawTest& t) { t.layer->setEffect(stage::Waves3DEffect::create({4, 4})); }},
    {"a tap", [](RedrawTest& t) { t.backend.tap({5, 5}); }},
    {"the back key", [](RedrawTest& t) { t.backend.backKey(); }},
    {"window size", [](RedrawTest& t) { t.backend.setWindowSize({800, 600}); }},
    {"clear colour", [](RedrawTest&) { Stage::instance().setClearColor({1, 2, 3, 255}); }},
    {"a finished load", [](RedrawTest& t) {
         stage::TextureCache::shared().addImageAsync("rgba_3x2.png", t.layer.get(), [](stage::Texture*) {});
         stage::TextureCache::shared().waitForPendingLoads();
     }},
    {"an instant action", [](RedrawTest& t) { t.sprite->runAction(stage::Hide::create()); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, EachChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Setting what is there already, or changing what is not on screen, draws nothing.
TEST_F(RedrawTest, ChangesThatChangeNothingOnScreenDrawNothing) {
    const Change same[] = {
        {"same position", [](RedrawTest& t) { t.sprite->setPosition(100, 100); }},
        {"same visibility", [](RedrawTest& t) { t.sprite->setVisible(true); }},
        {"same opacity", [](RedrawTest& t) { t.sprite->setOpacity(255); }},
        {"same text", [](RedrawTest& t) { t.label->setString("AV"); }},
        {"same texture", [](RedrawTest& t) { t.sprite->setTexture(t.sprite->getTexture()); }},
        {"node off screen", [](RedrawTest& t) {
             t.spare->setPosition(3, 3);
             t.spare->setOpacity(7);
             t.spare->addChild(stage::Node::create());
         }},
    };
    for (const Change& c : same) {
        c.apply(*this);
        EXPECT_EQ(drawnOver(5), 0u) << c.name;
    }
}

TEST_F(RedrawTest, AnUpdateEveryFrameThatChangesNothingDrawsNothing) {
    Ticker* ticker = Ticker::create();
    ticker->onTick = [this](float) { label->setString("AV"); };
    layer->addChild(ticker);
    ticker->scheduleUpdate();
    settle();
    const int ticks = ticker->ticks;
    EXPECT_EQ(drawnOver(60), 0u);
    EXPECT_EQ(ticker->ticks, ticks + 60);  // it still ran on every frame
}

TEST_F(RedrawTest, ACountdownThatChangesOnceASecondDrawsOnceASecond) {
    float clock = 0;
    Ticker* ticker = Ticker::create();
    ticker->onTick = [this, &clock](float dt) {
        clock += dt;
        label->setString(std::to_string(static_cast<int>(clock)));
    };
    layer->addChild(ticker);
    ticker->scheduleUpdate();
    settle();
    // 3 s at 60 frames a second: the text changes as each whole second passes.
    const std::uint64_t frames = drawnOver(180);
    EXPECT_GE(frames, 3u);
    EXPECT_LE(frames, 4u);
}

TEST_F(RedrawTest, AMovingActionDrawsEveryFrameAndStopsWithIt) {
    sprite->runAction(stage::MoveBy::create(0.5f, Vec2(60, 0)));
    EXPECT_EQ(drawnOver(30), 30u);
    EXPECT_EQ(drawnOver(30), 0u);
}

TEST_F(RedrawTest, ADelayDrawsNothingUntilWhatFollowsItChangesSomething) {
    sprite->runAction(stage::Sequence::create({stage::DelayTime::create(0.5f), stage::Hide::create()}));
    EXPECT_EQ(drawnOver(20), 0u);
    EXPECT_EQ(drawnOver(20), 1u);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(RedrawTest, ATransitionDrawsEveryFrameItRuns) {
    stage::Scene* next = stage::Scene::create();
    Stage::instance().replaceScene(stage::TransitionTileFade::create(0.5f, next, stage::TransitionTileFade::Direction::TowardsTopRight));
    EXPECT_EQ(drawnOver(20), 20u);
    backend.steps(40, kFrame);
    ASSERT_EQ(Stage::instance().getRunningScene(), next);
    EXPECT_EQ(drawnOver(20), 0u);
}

TEST_F(RedrawTest, LiveParticlesDrawEveryFrameAndAFinishedBurstNoMore) {
    stage::Particles* burst = stage::Particles::createExplosion(10);
    ASSERT_NE(burst, nullptr);
    burst->setTexture(solidTexture("redraw-dot", 2, 2));
    burst->setDuration(0.1f);
    layer->addChild(burst);
    EXPECT_EQ(drawnOver(10), 10u);
    backend.steps(600, kFrame);  // every particle has died
    EXPECT_EQ(drawnOver(20), 0u);
}

TEST_F(RedrawTest, AChangeBehindTheStagesBackIsCaughtAndDrawn) {
    SneakyNode* sneaky = SneakyNode::create();
    layer->addChild(sneaky);
    settle();
    sneaky->width = 20;  // no redraw asked for
    EXPECT_EQ(drawnOver(1), 1u);  // the check found the difference and drew it
    EXPECT_EQ(Stage::instance().getStaleFrameCount(), 1u);
    EXPECT_EQ(backend.lastFrame().calls.back().vertices[1].x - backend.lastFrame().calls.back().vertices[0].x, 20.0f);
    // The fault this test makes on purpose must not fail it in the fixture's tear-down.
    Stage::instance().reset();
}

TEST_F(RedrawTest, TheWaitBeforeTheNextFrameFollowsWhatIsRegistered) {
    Stage& s = Stage::instance();
    EXPECT_LT(s.secondsUntilDue(), 0.0) << "a still scene with nothing registered waits for input";

    layer->schedule("later", [](float) {}, 1.0f);
    backend.steps(15, kFrame);  // a quarter of a second into the interval
    EXPECT_NEAR(s.secondsUntilDue(), 0.75, 1e-3);

    sprite->setPosition(1, 1);
    EXPECT_EQ(s.secondsUntilDue(), 0.0) << "a change waits to be drawn";
    settle();

    sprite->runAction(stage::DelayTime::create(10));
    EXPECT_EQ(s.secondsUntilDue(), 0.0) << "an action runs every frame";
    sprite->stopAllActions();

    Ticker* ticker = Ticker::create();
    layer->addChild(ticker);
    ticker->scheduleUpdate();
    settle();
    EXPECT_EQ(s.secondsUntilDue(), 0.0) << "an update runs every frame";

    s.pause();
    EXPECT_LT(s.secondsUntilDue(), 0.0) << "paused, only input is awaited";
    s.resume();
    EXPECT_EQ(s.secondsUntilDue(), 0.0);
}

}  // namespace
