/*
 * Tests how a layer registers with the touch dispatcher in its two modes, one touch at a time or
 * all touches at once. A layer should be registered just while it is on screen with touches
 * enabled, under the interface its mode calls for. The EarLayer helper logs what it hears, which
 * lets the second test read off the delivery order after each change of priority, mode of claiming
 * or enabled state.
 */
#include "stage/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Scene.h"

namespace {

using stage::Layer;
using stage::Ref;
using stage::TouchDispatcher;
using stage::Vec2;

// Logs under its name what it hears in either mode; claims single touches when told to.
class EarLayer : public Layer {
public:
    static EarLayer* create(std::string name, bool claims, std::vector<std::string>* log) {
        // The Ref owns the new layer while init runs; on success ownership passes to the release
        // pool, on failure the caller gets null.
        Ref<EarLayer> l = stage::adopt(new EarLayer(std::move(name), claims, log));
        return l->init() ? l.autorelease() : nullptr;
    }
    bool onTouchBegan(const stage::Touch&) override {
        log_->push_back(name_ + " one");
        // The answer decides whether the touch is claimed; the all-at-once hook below returns
        // nothing and so cannot claim.
        return claims_;
    }
    void onTouchesBegan(const std::vector<stage::Touch>&) override { log_->push_back(name_ + " all"); }

private:
    EarLayer(std::string name, bool claims, std::vector<std::string>* log)
        : name_(std::move(name)), claims_(claims), log_(log) {}
    std::string name_;
    bool claims_;
    std::vector<std::string>* log_;
};

class LayerTouchModeTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene = stage::Scene::create();
        stage::Stage::instance().runWithScene(scene.get());
    }
    // Mode, priority and enabling are set before the layer joins the running scene, so it
    // registers on entering with its final settings. The scene keeps the layer; the returned
    // pointer is for later changes.
    EarLayer* add(const std::string& name, bool claims, Layer::TouchMode mode, int priority) {
        EarLayer* layer = EarLayer::create(name, claims, &log);
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }
    std::vector<std::string> touch() {
        // Starts from an empty log, so the result holds what this one tap caused.
        log.clear();
        backend.tap(Vec2(5, 5));
        backend.step(kFrame);
        return log;
    }
    // A layer is both kinds of handler. The cast picks the interface to ask about, and with it the
    // registration that is looked up.
    static bool targeted(const Layer* l) { return TouchDispatcher::shared().hasHandler(static_cast<const stage::TouchHandler*>(l)); }
    static bool multi(const Layer* l) { return TouchDispatcher::shared().hasHandler(static_cast<const stage::MultiTouchHandler*>(l)); }

    Ref<stage::Scene> scene;
    std::vector<std::string> log;
};

TEST_F(LayerTouchModeTest, OneByOneIsRegisteredExactlyWhileOnScreenWithTouchesOn) {
    // Held by a Ref because the layer is taken off its parent and put back, and must survive in
    // between.
    Ref<EarLayer> layer = EarLayer::create("a", true, &log);
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    EXPECT_FALSE(targeted(layer.get())) << "off screen";
    scene->addChild(layer.get());
    EXPECT_TRUE(targeted(layer.get()));
    EXPECT_FALSE(multi(layer.get()));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(targeted(layer.get())) << "touches off";
    layer->setTouchEnabled(true);
    EXPECT_TRUE(targeted(layer.get())) << "touches on again";
    layer->setTouchMode(Layer::TouchMode::AllAtOnce);
    EXPECT_FALSE(targeted(layer.get())) << "switched to all at once while registered";
    EXPECT_TRUE(multi(layer.get()));
    // Switched back while still on screen, so the removal that follows has a one-by-one
    // registration to undo.
    layer->setTouchMode(Layer::TouchMode::OneByOne);
    layer->removeFromParent();
    EXPECT_FALSE(targeted(layer.get())) << "left the screen";
    scene->addChild(layer.get());
    EXPECT_TRUE(targeted(layer.get())) << "back on screen";
    layer->setTouchPriority(7);
    EXPECT_TRUE(targeted(layer.get())) << "a priority change keeps it registered";
    layer->removeFromParent();
}

// Lower priority first; a one-by-one layer that claims a touch swallows it, so neither a
// later one-by-one layer nor an all-at-once layer hears it.
TEST_F(LayerTouchModeTest, PrioritiesOrderTheLayersAndAClaimSwallows) {
    using Mode = Layer::TouchMode;
    // Priority 0 is lower than the 1 and 5 below, yet this layer is heard last: one-by-one layers
    // are served before all-at-once ones, and priorities count within a mode.
    add("all", false, Mode::AllAtOnce, 0);
    EarLayer* late = add("late", false, Mode::OneByOne, 5);
    EarLayer* early = add("early", false, Mode::OneByOne, 1);
    EXPECT_EQ(touch(), (std::vector<std::string>{"early one", "late one", "all all"}));
    // -1 now comes before the 1 of "early", so the two swap without being registered anew by the
    // test.
    late->setTouchPriority(-1);
    EXPECT_EQ(touch(), (std::vector<std::string>{"late one", "early one", "all all"})) << "a change while registered";
    early->setTouchPriority(-2);
    // At -3 it comes before "early" at -2 and "late" at -1, and since it claims, neither of them
    // nor "all" hears the tap.
    EarLayer* claimer = add("claimer", true, Mode::OneByOne, -3);
    EXPECT_EQ(touch(), std::vector<std::string>{"claimer one"});
    claimer->setTouchEnabled(false);
    EXPECT_EQ(touch(), (std::vector<std::string>{"early one", "late one", "all all"}));
}

}  // namespace
