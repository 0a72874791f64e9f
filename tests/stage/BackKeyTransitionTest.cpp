#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/input/BackKeyDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionTileFade.h"

namespace {

using stage::Ref;
using stage::Stage;

// A scene's back-key layer that logs the key under its scene's name; the menu's ends the
// program, as the game's menu does.
class BackLayer : public stage::Layer {
public:
    static BackLayer* create(std::string name, bool endsProgram, std::vector<std::string>* log) {
        Ref<BackLayer> l = stage::adopt(new BackLayer(std::move(name), endsProgram, log));
        if (!l->init()) return nullptr;
        l->setBackKeyEnabled(true);
        return l.autorelease();
    }
    void keyBackClicked() override {
        log_->push_back(name_);
        if (endsProgram_) Stage::instance().end();
    }

private:
    BackLayer(std::string name, bool endsProgram, std::vector<std::string>* log)
        : name_(std::move(name)), endsProgram_(endsProgram), log_(log) {}
    std::string name_;
    bool endsProgram_;
    std::vector<std::string>* log_;
};

stage::Scene* sceneWithBackLayer(const std::string& name, bool endsProgram, std::vector<std::string>* log) {
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(BackLayer::create(name, endsProgram, log));
    return scene;
}

class BackKeyTransitionTest : public StageTest {
protected:
    std::vector<std::string> log;
};

// From the menu to the table through a half-second tile fade, the back key pressed on
// every frame: it reaches nobody from the frame the replacement is asked for until the
// fade has ended, then only the table.
TEST_F(BackKeyTransitionTest, TheKeyReachesNobodyWhileScenesChangeHands) {
    Stage& engine = Stage::instance();
    engine.runWithScene(sceneWithBackLayer("menu", /*endsProgram=*/true, &log));
    Ref<stage::Scene> table = sceneWithBackLayer("table", /*endsProgram=*/false, &log);
    engine.replaceScene(stage::TransitionTileFade::create(0.5f, table.get(),
                                                          stage::TransitionTileFade::Direction::TowardsBottomLeft));
    struct Step {
        const char* when;
        float dt;
        std::vector<std::string> heard;
        bool fadingAfter;
    };
    // Eighths of a second add up exactly: the fade's updates reach 0.5 s on its fourth frame.
    const Step steps[] = {
        {"the frame the replacement was asked for", 0.125f, {}, true},
        {"the fade's first frame", 0.125f, {}, true},
        {"midway", 0.125f, {}, true},
        {"late in the fade", 0.125f, {}, true},
        {"the frame the fade ends", 0.125f, {}, false},
        {"after the fade", 0.125f, {"table"}, false},
        {"later still", 0.125f, {"table"}, false},
    };
    for (const Step& step : steps) {
        log.clear();
        backend.backKey();
        backend.step(step.dt);
        EXPECT_EQ(log, step.heard) << step.when;
        ASSERT_FALSE(engine.hasEnded()) << "the menu heard the key " << step.when;
        EXPECT_EQ(engine.isInTransition(), step.fadingAfter) << step.when;
    }
    EXPECT_EQ(engine.getRunningScene(), table.get());
    EXPECT_EQ(stage::BackKeyDispatcher::shared().handlerCount(), 1u) << "only the table's layer is left";
}

// Both scenes' layers are registered during the fade; that is why the key must not go out.
TEST_F(BackKeyTransitionTest, BothScenesListenDuringTheFade) {
    Stage& engine = Stage::instance();
    engine.runWithScene(sceneWithBackLayer("table", false, &log));
    engine.replaceScene(stage::TransitionTileFade::create(
        1.0f, sceneWithBackLayer("menu", false, &log), stage::TransitionTileFade::Direction::TowardsTopRight));
    backend.step(0.1f);
    ASSERT_TRUE(engine.isInTransition());
    EXPECT_EQ(stage::BackKeyDispatcher::shared().handlerCount(), 2u);
    backend.backKey();
    backend.step(0.1f);
    EXPECT_TRUE(log.empty());
    backend.step(1.0f);
    ASSERT_FALSE(engine.isInTransition());
    backend.backKey();
    backend.step(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"menu"});
}

}  // namespace
