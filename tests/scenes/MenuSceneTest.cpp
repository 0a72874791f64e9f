// The menu: the bonus grant, the one-second click guard, the leaderboards, Play handing
// the prepared table over, the back key and the touch switch.

#include <gtest/gtest.h>

#include <ctime>

#include "FakeWallClock.h"
#include "GameAssetsFixture.h"
#include "RecordingHost.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "scenes/BonusTimer.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuScene.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace {

using zq::HostAction;

class MenuSceneTest : public GameAssetsTest {
protected:
    MenuScene* addMenu() {
        MenuScene* menu = MenuScene::create();
        EXPECT_NE(menu, nullptr);
        if (menu) scene->addChild(menu);
        frame();
        return menu;
    }
    void tap(stage::Node* node) {
        backend.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        frame();
    }
    static void saveProfile(int level, unsigned long long cash, int score = 0) {
        poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
        poker::PlayerInfo profile = roster->loadHumanPlayerInfo();
        profile.level = level;
        profile.cash = cash;
        profile.score = score;
        roster->save(profile);
    }

    FakeWallClock clock;
    RecordingHost::Installed host;
};

TEST_F(MenuSceneTest, CollectingTheBonusAtLevel3AddsExactly3000Chips) {
    saveProfile(3, 5000);
    Settings::setBonusTime(0);
    Settings::setBonusTimeStamp();
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChipsLabel()->getString(), "5,000");
    ASSERT_TRUE(menu->getBonusTimer()->isEnabled());

    tap(menu->getBonusTimer());
    EXPECT_EQ(poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo().cash, 8000u);
    EXPECT_EQ(Settings::statsHighestChipsLevel(), 8000u);
    EXPECT_EQ(menu->getChipsLabel()->getString(), "8,000");
    EXPECT_EQ(Settings::getBonusTime(), 3600);
    EXPECT_TRUE(menu->getBonusTimer()->isCounting());
    EXPECT_FALSE(menu->getBonusTimer()->isEnabled());
    for (int i = 0; i < poker::menu_layout::CHIP_COUNT; ++i)
        EXPECT_GT(menu->getChip(i)->getNumberOfRunningActions(), 0u) << "chip " << i << " flies";

    // The counting button takes no second grant.
    tap(menu->getBonusTimer());
    EXPECT_EQ(poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo().cash, 8000u);
}

TEST_F(MenuSceneTest, ClicksWithinASecondOfTheLastAcceptedOneAreGuarded) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu->getFeedbackButton());
    tap(menu->getFeedbackButton());
    EXPECT_EQ(host->count(HostAction::OpenFeedBackDialog), 1);
    clock.advance(1);
    tap(menu->getFeedbackButton());
    EXPECT_EQ(host->count(HostAction::OpenFeedBackDialog), 2);

    // More games is not guarded; its clicks still count as the last accepted one.
    tap(menu->getMoreGamesButton());
    tap(menu->getMoreGamesButton());
    EXPECT_EQ(host->count(HostAction::OpenMoreGames), 2);
    clock.advance(1);
    Settings::setNickName("Ace");
    tap(menu->getMoreGamesButton());
    tap(menu->getLeaderboardsButton());
    EXPECT_EQ(host->count(HostAction::ShowLeaderboardTop), 0) << "guarded after the more-games click";
}

TEST_F(MenuSceneTest, LeaderboardsWithANickNameOpenTheTopBoard) {
    Settings::setNickName("Ace");
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu->getLeaderboardsButton());
    EXPECT_EQ(host->count(HostAction::ShowLeaderboardTop), 1);
    EXPECT_EQ(host->count(HostAction::ShowLeaderboardSum) + host->count(HostAction::ShowLeaderboardLast), 0);
}

TEST_F(MenuSceneTest, LeaderboardsWithoutANickNameOpenNoBoard) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu->getLeaderboardsButton());
    EXPECT_EQ(host->count(HostAction::ShowLeaderboardTop), 0);
}

TEST_F(MenuSceneTest, PlayHandsThePreparedTableOverAndForgetsIt) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    stage::Ref<stage::Layer> table = menu->getPreparedTable();
    ASSERT_TRUE(table);
    tap(menu->getPlayButton());
    EXPECT_EQ(menu->getPreparedTable(), nullptr);
    frames(40);  // the 0.5 s transition
    stage::Scene* running = stage::Stage::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(table->getParent(), running) << "the table's scene is on screen";
    EXPECT_FALSE(menu->getBonusTimer()->isVisible()) << "hidden as the menu leaves";
}

TEST_F(MenuSceneTest, EveryButtonFollowsTheMenusTouchSwitch) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    stage::ControlButton* buttons[] = {menu->getPlayButton(),         menu->getFeedbackButton(),
                                       menu->getSettingsButton(),     menu->getHelpButton(),
                                       menu->getLeaderboardsButton(), menu->getStatisticsButton(),
                                       menu->getMoreGamesButton(),    menu->getBonusTimer()};
    menu->setTouchEnabled(false);
    for (stage::ControlButton* b : buttons) EXPECT_FALSE(b->isTouchEnabled());
    tap(menu->getFeedbackButton());
    EXPECT_EQ(host->count(HostAction::OpenFeedBackDialog), 0);
    menu->setTouchEnabled(true);
    for (stage::ControlButton* b : buttons) EXPECT_TRUE(b->isTouchEnabled());
}

TEST_F(MenuSceneTest, TheBackKeyEndsTheEngineWithoutAskingTheHost) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    backend.backKey();
    frame();
    EXPECT_TRUE(stage::Stage::instance().hasEnded());
    EXPECT_EQ(host->count(HostAction::ExitGame), 0);
}

TEST_F(MenuSceneTest, AStoredBigBlindBeyondTheTablesRangeIsBroughtIntoRange) {
    const struct {
        unsigned long long stored, played;
    } cases[] = {
        {50, 50},
        {2147483647ull, 2147483647ull},
        {2147483648ull, 2147483647ull},
        {5000000000ull, 2147483647ull},
        {18446744073709551615ull, 2147483647ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Settings::setMinimumBid(c.stored);
        MenuScene* menu = addMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Settings::getMinimumBid(), c.played);
        menu->removeFromParent();
    }
}

TEST_F(MenuSceneTest, TheShelfFollowsTheMenu) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(host->count(HostAction::MenuOpened), 1);
    EXPECT_EQ(host->count(HostAction::ShowShelf), 1);
}

}  // namespace
