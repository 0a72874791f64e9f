/*
 * Steps the stage's main loop by hand through a test backend and checks the outcome, often from an
 * ordered list of short strings that scenes and layers append to. A typical test builds a scene,
 * gives it to the shared stage, clears the list, queues input or a scene change, steps a frame and
 * compares. The create() functions return objects held by the release pool alone, which a frame
 * empties at its end, so a test keeps them in a Ref or attaches them before stepping. Texture
 * loads also wait for a frame to call back.
 */
#include "stage/scene/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/scene/Action.h"
#include "stage/scene/ColorLayer.h"
#include "stage/base/FileUtils.h"
#include "stage/scene/Layer.h"
#include "stage/base/Log.h"
#include "stage/base/ReleasePool.h"
#include "stage/scene/Scene.h"
#include "stage/base/Scheduler.h"
#include "stage/render/TextureCache.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/TransitionTileFade.h"

namespace {

namespace fs = std::filesystem;
using stage::Ref;
using stage::Scene;
using stage::Stage;
using stage::Vec2;

// A scene that logs its hooks, its updates and the touches its layer hears.
class LoggedScene : public Scene {
public:
    static LoggedScene* create(std::string name, std::vector<std::string>* log) {
        // adopt() takes over the reference that new gives, so a failed init() frees the scene on
        // return. On success autorelease() hands that reference to the pool, and the pointer stays
        // good until the pool drains unless someone else holds the scene by then.
        Ref<LoggedScene> s = stage::adopt(new LoggedScene(std::move(name), log));
        return s->init() ? s.autorelease() : nullptr;
    }
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        note("leaving");
    }
    void onExit() override {
        Scene::onExit();
        note("exit");
    }
    void cleanup() override {
        Scene::cleanup();
        note("cleanup");
    }
    void update(float) override { note("update"); }
    void note(const std::string& what) { log_->push_back(name_ + "." + what); }

private:
    LoggedScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    std::string name_;
    std::vector<std::string>* log_;
};

// A layer that claims single touches and logs them and the back key.
class TouchLayer : public stage::Layer {
public:
    static TouchLayer* create(std::vector<std::string>* log) {
        Ref<TouchLayer> l = stage::adopt(new TouchLayer(log));
        if (!l->init()) return nullptr;
        // This claims touches one by one but switches on neither touches nor the back key; a test
        // does that for the input it sends.
        l->setTouchMode(TouchMode::OneByOne);
        return l.autorelease();
    }
    bool onTouchBegan(const stage::Touch& t) override {
        log_->push_back("began " + std::to_string(int(t.location.x)) + "," + std::to_string(int(t.location.y)));
        // Returning true claims the touch, which is what brings its end to this layer too. The
        // logged location is in design coordinates, cut to whole numbers.
        return true;
    }
    void onTouchEnded(const stage::Touch&) override { log_->push_back("ended"); }
    void keyBackClicked() override { log_->push_back("back"); }

private:
    explicit TouchLayer(std::vector<std::string>* log) : log_(log) {}
    std::vector<std::string>* log_;
};

class StageLoopTest : public StageTest {
protected:
    void frame(float dt = kFrame) { backend.step(dt); }
    std::vector<std::string> log;
};

TEST_F(StageLoopTest, AnUnclaimedFactoryObjectGoesAtTheEndOfTheFrame) {
    Ref<Scene> scene = Scene::create();
    Stage::instance().runWithScene(scene.get());
    stage::ReleasePool::shared().drain();
    stage::Node* loose = stage::Node::create();
    stage::Node* kept = stage::Node::create();
    scene->addChild(kept);
    Ref<stage::Node> watch = loose;  // to see it survive only because of this reference
    frame();
    // Both nodes began with the pool's reference and gained a second, from watch or from the
    // parent. The frame takes the pool's away, so both counts go from 2 to 1.
    EXPECT_TRUE(watch->isSingleReference());
    EXPECT_TRUE(kept->isSingleReference());  // its parent's
    EXPECT_EQ(stage::ReleasePool::shared().size(), 0u);
}

TEST_F(StageLoopTest, AFrameRunsInputThenUpdatesThenDrawsThenDrains) {
    LoggedScene* scene = LoggedScene::create("s", &log);
    TouchLayer* layer = TouchLayer::create(&log);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Stage::instance().runWithScene(scene);
    scene->scheduleUpdate();
    // Takes out the enter lines: runWithScene() enters the scene at once, without a frame, which
    // is also why the frame count below is 1.
    log.clear();
    backend.tap(Vec2(10, 20));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"began 10,20", "ended", "s.update"}));
    EXPECT_EQ(backend.frameCount(), 1u);
}

TEST_F(StageLoopTest, DirectReplacementExitsTheOldSceneBeforeTheNewEnters) {
    LoggedScene* a = LoggedScene::create("a", &log);
    Stage::instance().runWithScene(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.entered"}));
    log.clear();
    Ref<LoggedScene> b = LoggedScene::create("b", &log);
    Stage::instance().replaceScene(b.get());
    EXPECT_TRUE(log.empty());  // takes effect with the next frame
    frame();
    // The old scene is finished, cleanup included, before the new one enters, so the two are never
    // on screen together. In a transition the new scene enters first.
    EXPECT_EQ(log, (std::vector<std::string>{"a.leaving", "a.exit", "a.cleanup", "b.enter", "b.entered"}));
    EXPECT_EQ(Stage::instance().getRunningScene(), b.get());
}

TEST_F(StageLoopTest, TileFadeTransitionHooksAndTouchesOffMeanwhile) {
    LoggedScene* a = LoggedScene::create("a", &log);
    TouchLayer* layer = TouchLayer::create(&log);
    layer->setTouchEnabled(true);
    a->addChild(layer);
    Stage::instance().runWithScene(a);
    log.clear();
    LoggedScene* b = LoggedScene::create("b", &log);
    Stage::instance().replaceScene(
        stage::TransitionTileFade::create(0.5f, b, stage::TransitionTileFade::Direction::TowardsTopRight));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a.leaving", "b.enter"}));
    EXPECT_TRUE(Stage::instance().isInTransition());
    EXPECT_EQ(Stage::instance().getVisibleScene(), b);

    log.clear();
    backend.tap(Vec2(5, 5));  // nobody hears it during the transition
    frame(0.2f);
    EXPECT_TRUE(log.empty());
    // Midway the outgoing scene's drawing fades from its first corner.
    frame(0.4f);
    // The 0.2 and 0.4 seconds together pass the duration of 0.5, so this frame ends the transition
    // and runs the hooks still owed, with a's exit before b's last hook.
    EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "a.cleanup", "b.entered"}));
    EXPECT_EQ(Stage::instance().getRunningScene(), b);
    EXPECT_FALSE(Stage::instance().isInTransition());
    EXPECT_TRUE(stage::TouchDispatcher::shared().isEnabled());
}

TEST_F(StageLoopTest, ATileFadeToTheSceneAlreadyShowingLeavesItRunning) {
    Ref<Scene> scene = LoggedScene::create("a", &log);
    stage::Node* child = stage::Node::create();
    scene->addChild(child);
    int ticks = 0;
    child->schedule("tick", [&ticks](float) { ++ticks; });
    Stage::instance().runWithScene(scene.get());
    frame();
    log.clear();
    Stage::instance().replaceScene(
        stage::TransitionTileFade::create(0.5f, scene.get(), stage::TransitionTileFade::Direction::TowardsTopRight));
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(Stage::instance().getRunningScene(), scene.get());
    EXPECT_FALSE(Stage::instance().isInTransition());
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(child->isRunning());
    // One tick comes before the replacement and one from each of the 60 frames after it: 1 + 60 =
    // 61. A tick lost or doubled while the scene leaves and comes back would change the sum.
    EXPECT_EQ(ticks, 61) << "its time went on through the hand-over";
    EXPECT_TRUE(stage::TouchDispatcher::shared().isEnabled());
    // The scene leaves and comes back once; its updates in between are not part of this.
    std::vector<std::string> hooks;
    for (const std::string& line : log)
        if (line != "a.update") hooks.push_back(line);
    // There is no a.cleanup in this list, unlike when another scene takes over, and the child's
    // schedule lives on.
    EXPECT_EQ(hooks, (std::vector<std::string>{"a.leaving", "a.exit", "a.enter", "a.entered"}));
}

TEST_F(StageLoopTest, TileFadeFadesTheOutgoingSceneFromItsCorner) {
    // One solid layer per scene; halfway, the outgoing layer's bottom-left is gone and its
    // top-right is still there (towards the top-right).
    Ref<Scene> a = Scene::create();
    a->addChild(stage::ColorLayer::create({255, 0, 0, 255}));
    Stage::instance().runWithScene(a.get());
    Scene* b = Scene::create();
    b->addChild(stage::ColorLayer::create({0, 0, 255, 255}));
    Stage::instance().replaceScene(
        stage::TransitionTileFade::create(1.0f, b, stage::TransitionTileFade::Direction::TowardsTopRight));
    // Brings the transition in without spending any of its time, so the next frame lands at 0.5 of
    // 1.0, the middle.
    frame(0.0f);
    frame(0.5f);
    const auto& calls = backend.lastFrame().calls;
    ASSERT_EQ(calls.size(), 1u);  // both untextured: one batch, incoming first
    const auto& vs = calls[0].vertices;
    // Both start at the opposite of the expected value, so a corner for which no vertex is found
    // fails the test.
    std::uint8_t bottomLeft = 255, topRight = 0;
    for (const auto& v : vs) {
        if (v.color.r != 255) continue;  // the outgoing (red) layer only
        if (v.x < 1 && v.y > 599) bottomLeft = v.color.a;
        if (v.x > 1023 && v.y < 1) topRight = v.color.a;
    }
    EXPECT_EQ(bottomLeft, 0);
    EXPECT_EQ(topRight, 255);
}

TEST_F(StageLoopTest, ExactFitStretchesEachAxisAndMapsTouchesBack) {
    backend.setWindowSize(stage::Size(2048, 900));
    Stage::instance().setDesignResolution(stage::Size(1024, 600), stage::FitPolicy::ExactFit);
    EXPECT_FLOAT_EQ(Stage::instance().getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(Stage::instance().getScaleY(), 1.5f);
    EXPECT_EQ(Stage::instance().getWinSize(), stage::Size(1024, 600));
    // Design y runs up and window y runs down: 100 * 2 = 200 across, and 100 * 1.5 = 150 measured
    // from the bottom edge at 900.
    const Vec2 window = Stage::instance().designToWindow(Vec2(100, 100));
    EXPECT_FLOAT_EQ(window.x, 200);
    EXPECT_FLOAT_EQ(window.y, 900 - 150);
    // A touch at window (200, 750) is design (100, 100).
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::create(&log);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    Stage::instance().runWithScene(scene);
    Stage::instance().injectTouchBegan(1, Vec2(200, 750));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"began 100,100"}));

    // Show-all keeps proportions and centres the design area between bars.
    Stage::instance().setDesignResolution(stage::Size(1024, 600), stage::FitPolicy::ShowAll);
    // The smaller of the two scales, 2 and 1.5, applies to both axes. The design area is then 1024
    // * 1.5 = 1536 wide, which leaves (2048 - 1536) / 2 = 256 for the bar on either side, so
    // design (0, 600) lands on window (256, 0).
    EXPECT_FLOAT_EQ(Stage::instance().getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(Stage::instance().getScaleY(), 1.5f);
    const Vec2 corner = Stage::instance().designToWindow(Vec2(0, 600));
    EXPECT_FLOAT_EQ(corner.x, 256);
    EXPECT_FLOAT_EQ(corner.y, 0);
    const Vec2 back = Stage::instance().windowToDesign(Vec2(256 + 150, 900 - 150));
    EXPECT_FLOAT_EQ(back.x, 100);
    EXPECT_FLOAT_EQ(back.y, 100);
}

TEST_F(StageLoopTest, BackKeyReachesLayersWithTheSwitchOnWhileOnScreen) {
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::create(&log);
    scene->addChild(layer);
    Stage::instance().runWithScene(scene);
    backend.backKey();
    frame();
    EXPECT_TRUE(log.empty());
    layer->setBackKeyEnabled(true);
    backend.backKey();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"back"}));
    // The switch stays on, so being off the scene is what keeps the key away. The layer may be
    // freed here, since its parent was holding it, and is not used again.
    layer->removeFromParent();
    backend.backKey();
    frame();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(StageLoopTest, PauseStopsTimeButNotInputOrDrawing) {
    LoggedScene* scene = LoggedScene::create("s", &log);
    Stage::instance().runWithScene(scene);
    scene->scheduleUpdate();
    Stage::instance().pause();
    log.clear();
    frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(backend.frameCount(), 1u);
    Stage::instance().resume();
    frame();
    // One update, not two: the frame spent in the pause is not made up for.
    EXPECT_EQ(log, (std::vector<std::string>{"s.update"}));
}

TEST_F(StageLoopTest, EndTakesTheSceneOffScreenAndStopsTheLoop) {
    LoggedScene* scene = LoggedScene::create("s", &log);
    Stage::instance().runWithScene(scene);
    log.clear();
    Stage::instance().end();
    // The hooks have run by the time end() returns, in the same order as for a scene being
    // replaced. The frame stepped afterwards draws nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"s.leaving", "s.exit", "s.cleanup"}));
    EXPECT_TRUE(Stage::instance().hasEnded());
    EXPECT_EQ(Stage::instance().getRunningScene(), nullptr);
    frame();
    EXPECT_EQ(backend.frameCount(), 0u);
}

class Typist : public stage::TextInputHandler {
public:
    void onTextChanged(const std::string& t) override { changes.push_back(t); }
    void onTextCommitted(const std::string& t) override { committed = t; }
    std::vector<std::string> changes;
    std::string committed = "(none)";
};

TEST_F(StageLoopTest, TextEntryKeepsToItsLimitAndMode) {
    Typist typist;
    stage::TextInputRequest request;
    request.text = "1";
    request.maxLength = 4;
    request.numeric = true;
    Stage::instance().openTextInput(request, &typist);
    EXPECT_TRUE(backend.isTextInputActive());
    backend.type("2a3");
    Stage::instance().injectTextBackspace();
    backend.type("45678");
    backend.commitText();
    frame();
    // From "1", the input "2a3" loses its letter and gives "123", and backspace gives "12". Of
    // "45678" two digits fit within the limit of 4, which gives "1245". Changes are reported per
    // call, not per character, and the initial text is not reported.
    EXPECT_EQ(typist.changes, (std::vector<std::string>{"123", "12", "1245"}));
    EXPECT_EQ(typist.committed, "1245");
    EXPECT_FALSE(backend.isTextInputActive());
    EXPECT_FALSE(Stage::instance().isTextInputOpen());
}

// The asynchronous loads: completions arrive on the main loop, in order, with the target
// kept alive until then.
class AsyncLoadTest : public StageLoopTest {
protected:
    void SetUp() override {
        StageLoopTest::SetUp();
        stage::FileUtils::setAssetRoot((fs::path(__FILE__).parent_path() / "fixtures").string());
        previous_ = stage::setLogSink([](stage::LogPriority, const std::string&, const std::string&) {});
    }
    void TearDown() override {
        // Comes first, because a load still on the worker would otherwise overlap the teardown and
        // the change of log sink and asset root.
        stage::TextureCache::shared().waitForPendingLoads();
        StageLoopTest::TearDown();
        stage::setLogSink(std::move(previous_));
        stage::FileUtils::setAssetRoot("");
    }
    stage::LogSink previous_;
};

TEST_F(AsyncLoadTest, CompletionsRunInOrderOnTheMainLoopAndHoldTheirTarget) {
    stage::TextureCache& cache = stage::TextureCache::shared();
    std::vector<std::string> done;
    stage::Node* target = stage::Node::create();
    Ref<stage::Node> watch = target;
    auto note = [&](const char* name) {
        // name is captured by value because it is a parameter of the outer lambda and gone when
        // the callback runs; done lives as long as the test. A "-" marks a load that delivered no
        // texture.
        return [&done, name](stage::Texture* t) { done.push_back(std::string(name) + (t ? "+" : "-")); };
    };
    cache.addImageAsync("rgba_3x2.png", target, note("rgba"));
    cache.addImageAsync("broken.png", target, note("broken"));
    cache.addImageAsync("rgba_3x2.png", target, note("again"));
    watch = nullptr;
    cache.waitForPendingLoads();
    EXPECT_TRUE(done.empty());  // nothing runs on the worker's side
    frame();  // the factory's reference leaves; the loads hold theirs
    // The failed load in the middle neither stops the queue nor changes the order, and asking for
    // the same image again still gives a callback of its own.
    EXPECT_EQ(done, (std::vector<std::string>{"rgba+", "broken-", "again+"}));
    EXPECT_EQ(cache.pendingLoadCount(), 0u);
    EXPECT_NE(cache.getTexture("rgba_3x2.png"), nullptr);
}

TEST_F(AsyncLoadTest, AResetDropsLoadsNotDeliveredYet) {
    // What was asked for before a reset must not call back into the world after it.
    stage::TextureCache& cache = stage::TextureCache::shared();
    int calls = 0;
    stage::Node* target = stage::Node::create();
    Ref<stage::Node> watch = target;
    cache.addImageAsync("rgba_3x2.png", target, [&calls](stage::Texture*) { ++calls; });
    cache.waitForPendingLoads();
    Stage::instance().reset();
    EXPECT_EQ(cache.pendingLoadCount(), 0u);
    // The node was held by the pool, by watch and by the load. A single reference right after
    // reset() means that the pool has let go too, with no frame stepped.
    EXPECT_TRUE(watch->isSingleReference()) << "the load let its target go";
    frame();
    EXPECT_EQ(calls, 0);
    // A null target is allowed. The sums tell the cases apart: 10 is one load with a texture, 100
    // would be one without, and 11 would mean that the dropped callback ran after all.
    cache.addImageAsync("rgba_3x2.png", nullptr, [&calls](stage::Texture* t) { calls += t ? 10 : 100; });
    cache.waitForPendingLoads();
    frame();
    EXPECT_EQ(calls, 10) << "loads asked for after the reset work as before";
}

}  // namespace

namespace {

// The back key of a menu ends the program from inside the scene's own handler.
class Ender : public stage::Layer {
public:
    static Ender* create(bool* alive, bool* aliveAfterEnd) {
        Ref<Ender> l = stage::adopt(new Ender(alive, aliveAfterEnd));
        return l->init() ? l.autorelease() : nullptr;
    }
    ~Ender() override { *alive_ = false; }
    void keyBackClicked() override {
        // end() takes the scene off the stage while this handler runs, yet the next line still
        // reads members of this object. It relies on the scene being held until the frame is over;
        // freed any earlier, that line would read freed memory.
        Stage::instance().end();
        *aliveAfterEnd_ = *alive_;  // still inside this object's handler
    }

private:
    Ender(bool* alive, bool* aliveAfterEnd) : alive_(alive), aliveAfterEnd_(aliveAfterEnd) { *alive_ = true; }
    bool* alive_;
    bool* aliveAfterEnd_;
};

TEST_F(StageLoopTest, EndingFromAHandlerKeepsTheSceneUntilTheFrameIsOver) {
    bool alive = false, aliveAfterEnd = false;
    Scene* scene = Scene::create();
    Ender* ender = Ender::create(&alive, &aliveAfterEnd);
    ender->setBackKeyEnabled(true);
    scene->addChild(ender);
    Stage::instance().runWithScene(scene);
    frame();  // the factories' references go: the stage and the parent hold them now
    backend.backKey();
    frame();
    EXPECT_TRUE(aliveAfterEnd);
    EXPECT_TRUE(Stage::instance().hasEnded());
    EXPECT_FALSE(alive);  // gone with that frame's release pool
}

}  // namespace

namespace {

// A control that takes itself off the scene when pressed, the last reference on it
// being its parent's.
class SelfRemover : public stage::Layer {
public:
    static SelfRemover* create(int* ends) {
        Ref<SelfRemover> l = stage::adopt(new SelfRemover(ends));
        if (!l->init()) return nullptr;
        l->setTouchMode(TouchMode::OneByOne);
        return l.autorelease();
    }
    bool onTouchBegan(const stage::Touch&) override { return true; }
    void onTouchEnded(const stage::Touch&) override {
        // The parent's reference goes here, so the code calling this handler must hold one of its
        // own, or the next line would reach ends_ through a freed object.
        removeFromParent();
        ++*ends_;  // still inside this object
    }
    void keyBackClicked() override {
        removeFromParent();
        ++*ends_;
    }

private:
    explicit SelfRemover(int* ends) : ends_(ends) {}
    int* ends_;
};

TEST_F(StageLoopTest, ATouchIdBeginningAgainWithoutItsEndCancelsTheLostTouchFirst) {
    // A lost end (the window lost the pointer) must not leave a claimer holding the old
    // touch for good: it hears a cancel before the new touch begins.
    class Holder : public stage::Layer {
    public:
        static Holder* create(std::vector<std::string>* log) {
            Ref<Holder> l = stage::adopt(new Holder(log));
            if (!l->init()) return nullptr;
            l->setTouchMode(TouchMode::OneByOne);
            return l.autorelease();
        }
        bool onTouchBegan(const stage::Touch&) override {
            // held_ is still set if the former touch was neither ended nor cancelled, so a missing
            // cancel shows up in the log as "began while held".
            log_->push_back(held_ ? "began while held" : "began");
            held_ = true;
            return true;
        }
        void onTouchEnded(const stage::Touch&) override { letGo("ended"); }
        void onTouchCancelled(const stage::Touch&) override { letGo("cancelled"); }

    private:
        explicit Holder(std::vector<std::string>* log) : log_(log) {}
        void letGo(const char* how) {
            log_->push_back(how);
            held_ = false;
        }
        std::vector<std::string>* log_;
        bool held_ = false;
    };
    Ref<Scene> scene = Scene::create();
    Holder* holder = Holder::create(&log);
    holder->setTouchEnabled(true);
    scene->addChild(holder);
    Stage::instance().runWithScene(scene.get());
    frame();
    backend.touchDown(3, Vec2(10, 10));
    frame();
    // Id 3 goes down again with no release in between. The first touch gets a cancel, so this one
    // frame yields "cancelled", "began" and "ended".
    backend.touchDown(3, Vec2(20, 20));
    backend.touchUp(3, Vec2(20, 20));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"began", "cancelled", "began", "ended"}));
}

TEST_F(StageLoopTest, AHandlerMayRemoveItselfFromTheScene) {
    int ends = 0;
    Scene* scene = Scene::create();
    SelfRemover* byTouch = SelfRemover::create(&ends);
    byTouch->setTouchEnabled(true);
    SelfRemover* byKey = SelfRemover::create(&ends);
    byKey->setBackKeyEnabled(true);
    scene->addChild(byTouch);
    scene->addChild(byKey);
    Stage::instance().runWithScene(scene);
    // Empties the pool, which leaves the scene as the last holder of both layers. Otherwise the
    // pool would keep them alive through their handlers and hide a missing hold.
    frame();
    backend.tap(Vec2(1, 1));
    backend.backKey();
    frame();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
