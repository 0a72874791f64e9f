/*
 * Checks which actions a menu scene reports to its host when it is entered, left, or sent the back
 * key. Tests replace scenes on the shared Stage and step frames, while a recording host collects
 * the actions in order. The shelf settings are made before the scene runs, because entering is
 * what reports them. Leaving reports its pair of actions twice, and a transition pulls the two
 * apart: one pair near its start, the other by its end.
 */
#include "common/BaseMenuScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "RecordingHost.h"
#include "WidgetFixture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionTileFade.h"

namespace {

using zq::BaseMenuScene;
using zq::HostAction;
using Actions = std::vector<HostAction>;

// The order matters: the host learns whether the shelf starts open before it is told to show it.
const Actions ENTERED{HostAction::ShelfOpenOnStart, HostAction::MenuOpened, HostAction::ShowShelf};
const Actions LEFT{HostAction::MenuClosed, HostAction::HideShelf};

class BaseMenuSceneTest : public WidgetTest {
protected:
    // A scene holding a menu with the shelf switched as given.
    stage::Scene* menuScene(bool shelf, BaseMenuScene** layer = nullptr) {
        stage::Scene* s = stage::Scene::create();
        BaseMenuScene* menu = BaseMenuScene::create();
        menu->setShelfEnabled(shelf);
        s->addChild(menu);
        // The pointer handed out does not keep the menu alive, so it is for use only while its
        // scene exists.
        if (layer) *layer = menu;
        return s;
    }
    static Actions join(std::initializer_list<Actions> parts) {
        Actions all;
        for (const Actions& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
    RecordingHost::Installed host;
};

TEST_F(BaseMenuSceneTest, EnteringAndLeavingTellTheHostInOrderAndLeavingTwice) {
    stage::Stage::instance().replaceScene(menuScene(true));
    frame();
    EXPECT_EQ(host->actions(), ENTERED);
    stage::Stage::instance().replaceScene(stage::Scene::create());
    frame();
    EXPECT_EQ(host->actions(), join({ENTERED, LEFT, LEFT}));
}

TEST_F(BaseMenuSceneTest, ThroughTransitionsEachStepComesWhenItsTransitionDoes) {
    const auto fade = [](stage::Scene* in) {
        return stage::TransitionTileFade::create(0.5f, in, stage::TransitionTileFade::Direction::TowardsTopRight);
    };
    BaseMenuScene* menu = nullptr;
    stage::Stage::instance().replaceScene(fade(menuScene(true, &menu)));
    // Five frames still lie inside the half-second fade, and sixty more go past its end.
    frames(5);
    EXPECT_TRUE(host->actions().empty());  // on screen, but the transition is not over
    frames(60);
    EXPECT_EQ(host->actions(), ENTERED);
    EXPECT_TRUE(menu->wantsShelf());

    stage::Stage::instance().replaceScene(fade(stage::Scene::create()));
    frames(5);
    EXPECT_EQ(host->actions(), join({ENTERED, LEFT}));
    // Read before the fade ends, since the old scene may be released once it is over.
    EXPECT_FALSE(menu->wantsShelf());
    frames(60);
    EXPECT_EQ(host->actions(), join({ENTERED, LEFT, LEFT}));
}

TEST_F(BaseMenuSceneTest, AShelfClosedOnStartIsSaidSo) {
    BaseMenuScene* menu = nullptr;
    stage::Scene* s = menuScene(true, &menu);
    menu->setShelfOpenOnStart(false);
    stage::Stage::instance().replaceScene(s);
    frame();
    EXPECT_EQ(host->actions(), (Actions{HostAction::ShelfClosedOnStart, HostAction::MenuOpened, HostAction::ShowShelf}));
}

// The switch silences the menu opened and closed actions too, not just those that name the shelf.
TEST_F(BaseMenuSceneTest, WithoutTheShelfNoHostCallOnEnteringOrLeaving) {
    stage::Stage::instance().replaceScene(menuScene(false));
    frame();
    stage::Stage::instance().replaceScene(stage::Scene::create());
    frame();
    EXPECT_TRUE(host->actions().empty());
}

// The shelf is off here, so the list holds nothing but exits and a repeated exit for one press
// would show.
TEST_F(BaseMenuSceneTest, TheBackKeyExitsOncePerPress) {
    stage::Stage::instance().replaceScene(menuScene(false));
    frame();
    backend.backKey();
    frame();
    EXPECT_EQ(host->actions(), Actions{HostAction::ExitGame});
    backend.backKey();
    frame();
    EXPECT_EQ(host->actions(), (Actions{HostAction::ExitGame, HostAction::ExitGame}));
}

TEST_F(BaseMenuSceneTest, SceneHoldsOneMenuLayerWithTheBackKeyOn) {
    stage::Scene* s = BaseMenuScene::scene();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getChildrenCount(), 1u);
    auto* menu = dynamic_cast<BaseMenuScene*>(s->getChildren()[0]);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isBackKeyEnabled());
    // The shelf is off by default but already set to start open, so enabling it is enough to get
    // the open-on-start action.
    EXPECT_FALSE(menu->isShelfEnabled());
    EXPECT_TRUE(menu->isShelfOpenOnStart());
}

}  // namespace
