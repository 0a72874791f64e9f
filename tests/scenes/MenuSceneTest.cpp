// The menu: the bonus grant, the one-second click guard, the leaderboards, Play handing
// the prepared table over, the back key and the touch switch.

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "FakeWallClock.h"
#include "GameAssetsFixture.h"
#include "RecordingHost.h"
#include "TurnsOnCallingThread.h"
#include "profile/ChipSum.h"
#include "profile/GameStore.h"
#include "profile/NumberFormat.h"
#include "profile/PlayersBuilder.h"
#include "profile/Settings.h"
#include "scenes/BonusTimer.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuScene.h"
#include "common/ZQBaseDialog.h"
#include "dialogs/DialogLeaderboard.h"
#include "dialogs/DialogNickName.h"
#include "dialogs/DialogSettings.h"
#include "engine/Game.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Stage.h"

namespace {

using zq::HostAction;

class MenuSceneTest : public GameAssetsTest {
protected:
    void TearDown() override {
        clearScreen();
        GameAssetsTest::TearDown();
    }
    // The prepared tables' computer turns are decided at once, so none is in flight when
    // a test ends.
    enginetest::TurnsOnCallingThread turns;

    // The method returns a value, so it can't use ASSERT, which needs a void function. A failed
    // creation is reported here and null is returned, and each caller then stops on its own
    // ASSERT.
    MenuScene* addMenu() {
        MenuScene* menu = MenuScene::create();
        EXPECT_NE(menu, nullptr);
        if (menu) scene->addChild(menu);
        frame();
        return menu;
    }
    void tap(stage::Node* node) {
        // A node's position is given in its parent's space, so the parent converts it to the world
        // point that is tapped. The node must therefore have a parent.
        backend.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        frame();
    }
    static void saveProfile(int level, unsigned long long cash, int score = 0) {
        poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
        // The stored profile is loaded first and only three fields are replaced, so whatever else
        // it holds is written back as it was. Leaving score out resets it to 0.
        poker::PlayerInfo profile = roster->loadHumanPlayerInfo();
        profile.level = level;
        profile.cash = cash;
        profile.score = score;
        roster->save(profile);
    }

    // The game dialog of class T open on the menu, or null.
    template <class T>
    static T* dialogOn(stage::Node* menu) {
        // Only direct children are searched. A dialog nested deeper would not be found.
        for (stage::Node* child : menu->getChildren())
            if (auto* dialog = dynamic_cast<T*>(child)) return dialog;
        return nullptr;
    }
    void dismiss(zq::ZQBaseDialog* dialog, int code) {
        dialog->dismiss(code);
        // Closing takes some frames, so the callers can look for the dialog's absence, or for what
        // its closing brought about, right after this returns.
        frames(30);
    }
    // How many of the twenty opponents are seated: those the roster can no longer hand out.
    static std::size_t seatedOpponents() {
        // The roster is drained to count it: opponents are drawn until it refuses, then all are
        // put back. With 3 seated, 17 can be drawn and the result is 20 - 17 = 3.
        poker::PlayersBuilder* roster = poker::PlayersBuilder::getInstance();
        std::vector<poker::PlayerInfo> free;
        poker::PlayerInfo info;
        while (roster->buildRandomAI(info, 0)) free.push_back(info);
        // Each drawn opponent has to be released again, or the next table would find nobody left
        // to seat.
        for (const poker::PlayerInfo& p : free) roster->setPlayerUnused(p);
        return 20 - free.size();
    }

    FakeWallClock clock;
    RecordingHost::Installed host;
};

// The chips a label with thousands commas shows.
std::uint64_t chipsOf(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') digits += c;
    }
    // std::stoull throws on an empty string, so a text without digits counts as 0. "5,000" becomes
    // "5000" and then 5000.
    return digits.empty() ? 0 : std::stoull(digits);
}

TEST_F(MenuSceneTest, CollectingTheBonusAtLevel3AddsExactly3000Chips) {
    saveProfile(3, 5000);
    // A wait of zero seconds, stamped now, makes the bonus due at once. Both have to be stored
    // before the menu is built, since the button is expected to be enabled right after.
    Settings::setBonusTime(0);
    Settings::setBonusTimeStamp();
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChipsLabel()->getString(), "5,000");
    ASSERT_TRUE(menu->getBonusTimer()->isEnabled());

    tap(menu->getBonusTimer());
    // The whole grant is in the store as soon as the tap is handled, 5000 + 3000, while the label
    // is still counting up. Leaving the menu during the flight would lose no chips.
    EXPECT_EQ(poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo().cash, 8000u);
    EXPECT_EQ(Settings::statsHighestChipsLevel(), 8000u);
    // Collecting also starts the next wait, which is why the button now counts and can't be
    // pressed.
    EXPECT_EQ(Settings::getBonusTime(), 3600);
    EXPECT_TRUE(menu->getBonusTimer()->isCounting());
    EXPECT_FALSE(menu->getBonusTimer()->isEnabled());
    for (int i = 0; i < poker::menu_layout::CHIP_COUNT; ++i)
        EXPECT_GT(menu->getChip(i)->getNumberOfRunningActions(), 0u) << "chip " << i << " flies";

    // The label counts up with the flight, never down, and ends on the stored chips; the
    // gain floats up once the chips land.
    std::uint64_t shown = 5000;
    bool between = false;
    // The loop ends as soon as the final amount shows. The limit of 300 frames keeps a label that
    // never gets there from hanging the test, and the check after the loop then fails.
    for (int i = 0; i < 300 && menu->getChipsLabel()->getString() != "8,000"; ++i) {
        frame();
        const std::uint64_t now = chipsOf(menu->getChipsLabel()->getString());
        EXPECT_GE(now, shown);
        // Both bounds are strict, so a label that jumped straight from 5,000 to 8,000 would leave
        // this false.
        between = between || (now > 5000 && now < 8000);
        shown = now;
    }
    EXPECT_EQ(menu->getChipsLabel()->getString(), "8,000");
    EXPECT_TRUE(between) << "the label passed through the amounts between";
    ASSERT_NE(menu->getGainLabel(), nullptr);
    EXPECT_EQ(menu->getGainLabel()->getString(), "+3,000");
    EXPECT_TRUE(menu->getGainLabel()->isVisible());
    const float y = menu->getGainLabel()->getPositionY();
    frames(20);
    // The label is fetched anew and checked, because the menu drops it once its rise is over and
    // an earlier pointer might no longer be valid.
    ASSERT_NE(menu->getGainLabel(), nullptr);
    EXPECT_GT(menu->getGainLabel()->getPositionY(), y) << "it floats up";
    // Twenty frames of the rise have already passed, so running its full length again surely goes
    // past its end.
    run(poker::menu_layout::GAIN_RISE_SECONDS);
    EXPECT_EQ(menu->getGainLabel(), nullptr) << "gone after its rise";

    // The counting button takes no second grant.
    tap(menu->getBonusTimer());
    EXPECT_EQ(poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo().cash, 8000u);
}

TEST_F(MenuSceneTest, TheBonusIntoAStackNearTheTopOfTheRangeStopsThere) {
    // The first stack has room for only 1000 of the 3000 chips, the second for none. Both must end
    // exactly on MAX_CHIPS, without wrapping round or going over it.
    const unsigned long long stacks[] = {poker::MAX_CHIPS - 1000, poker::MAX_CHIPS};
    for (const unsigned long long stack : stacks) {
        saveProfile(3, stack);
        Settings::setBonusTime(0);
        Settings::setBonusTimeStamp();
        MenuScene* menu = addMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->getBonusTimer()->isEnabled());
        tap(menu->getBonusTimer());
        EXPECT_EQ(poker::PlayersBuilder::getInstance()->loadHumanPlayerInfo().cash, poker::MAX_CHIPS) << stack;
        EXPECT_EQ(Settings::statsHighestChipsLevel(), poker::MAX_CHIPS) << stack;
        run(2.0f);  // the count-up with the flying chips
        EXPECT_EQ(menu->getChipsLabel()->getString(), poker::formatNumberWithCommas(poker::MAX_CHIPS)) << stack;
        // The menu is taken off so that the next stack is tried with only its own menu on the
        // scene.
        menu->removeFromParent();
    }
}

TEST_F(MenuSceneTest, ClicksWithinASecondOfTheLastAcceptedOneAreGuarded) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    // The clock is not advanced between these two taps, so the second falls within the guarded
    // second and the host hears of one.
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
    // With a nick name stored, the leaderboards button would open the top board. A count of 0
    // below can therefore come only from the guard, not from the question for a name.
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
    // Counts can't be negative, so a sum of 0 means that neither of the other boards was opened.
    EXPECT_EQ(host->count(HostAction::ShowLeaderboardSum) + host->count(HostAction::ShowLeaderboardLast), 0);
}

TEST_F(MenuSceneTest, TheTrophyOpensTheHostsScreenOrTheLocalBoardAsTheHostAnswers) {
    const struct {
        const char* name;
        bool hostHasScreen;
        const char* nick;  // empty: none stored
        int hostBoards;    // ShowLeaderboardTop calls
        bool localBoard;
        bool askedForNick;
    } cases[] = {
        {"a phone with a nick name", true, "Ace", 1, false, false},
        {"a phone without one", true, "", 0, false, true},
        {"the desktop with a nick name", false, "Ace", 0, true, false},
        {"the desktop without one needs none", false, "", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls are wiped for each case, so the counts below belong to this case's
        // menu alone.
        host->clear();
        host->leaderboardScreen = c.hostHasScreen;
        // The name is removed from the store itself, because the case before may have left one and
        // an empty nick stands for none stored.
        poker::GameStore::get().remove("nickname");
        if (*c.nick) {
            ASSERT_TRUE(Settings::setNickName(c.nick));
        }
        // This keeps the tap clear of the one-second guard, whatever the previous case's click
        // left behind.
        clock.advance(1);
        MenuScene* menu = addMenu();
        ASSERT_NE(menu, nullptr);
        tap(menu->getLeaderboardsButton());
        frames(30);
        EXPECT_EQ(host->count(HostAction::ShowLeaderboardTop), c.hostBoards);
        poker::DialogLeaderboard* board = dialogOn<poker::DialogLeaderboard>(menu);
        EXPECT_EQ(board != nullptr, c.localBoard);
        poker::DialogNickName* ask = dialogOn<poker::DialogNickName>(menu);
        EXPECT_EQ(ask != nullptr, c.askedForNick);
        if (board) {
            // The board has 21 rows: the twenty opponents and the human.
            EXPECT_EQ(board->getRowLabels(poker::LeaderboardOrder::Chips).size(), 21u);
            EXPECT_EQ(host->count(HostAction::HideShelf), 1) << "the shelf goes while the board is up";
            // The menu has already shown the shelf when it opened, so the count is taken here and
            // the closing board has to add exactly one.
            const int shelfShown = host->count(HostAction::ShowShelf);
            // The back key closes the board, not the menu's game.
            backend.backKey();
            frames(30);
            EXPECT_EQ(dialogOn<poker::DialogLeaderboard>(menu), nullptr);
            EXPECT_FALSE(stage::Stage::instance().hasEnded());
            EXPECT_EQ(host->count(HostAction::ShowShelf), shelfShown + 1) << "and comes back with the menu";
        }
        if (ask) dismiss(ask, 0);
        menu->removeFromParent();
        frame();
    }
}

TEST_F(MenuSceneTest, LeaderboardsWithoutANickNameAskForOneAndOpenTheBoardOnlyWhenSaved) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    // The code is also the expected number of boards: closing with 0 opens none, closing with 1
    // opens one. The order matters, because the check before the dialog closes expects 0 in both
    // passes and would fail if 1 came first.
    for (int code : {0, 1}) {
        SCOPED_TRACE(code);
        clock.advance(1);
        tap(menu->getLeaderboardsButton());
        EXPECT_EQ(host->count(HostAction::ShowLeaderboardTop), 0);
        poker::DialogNickName* ask = dialogOn<poker::DialogNickName>(menu);
        ASSERT_NE(ask, nullptr);
        dismiss(ask, code);
        EXPECT_EQ(dialogOn<poker::DialogNickName>(menu), nullptr);
        EXPECT_EQ(host->count(HostAction::ShowLeaderboardTop), code);
    }
}

TEST_F(MenuSceneTest, TheNickNamePromptComesOncePerInstallationAndOnlyAfterAPositiveScore) {
    const struct {
        int score;
        bool prompted;
    } visits[] = {{0, false}, {0, false}, {5, true}, {9, false}};
    // The visits share one installation. Two with a score of 0 ask nothing, the one with 5 asks,
    // and the one with 9 stays silent because the question has been put. Its dialog was closed
    // with 0, so no saved name explains that silence.
    for (const auto& v : visits) {
        SCOPED_TRACE(v.score);
        saveProfile(1, 1000, v.score);
        MenuScene* menu = addMenu();
        ASSERT_NE(menu, nullptr);
        frames(30);
        poker::DialogNickName* ask = dialogOn<poker::DialogNickName>(menu);
        EXPECT_EQ(ask != nullptr, v.prompted);
        if (ask) dismiss(ask, 0);
        menu->removeFromParent();
        frame();
    }
    EXPECT_TRUE(Settings::isAskedForNick());
}

TEST_F(MenuSceneTest, APlayerWithANickNameIsNeverPrompted) {
    Settings::setNickName("Ace");
    saveProfile(1, 1000, 5);
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    frames(30);
    EXPECT_EQ(dialogOn<poker::DialogNickName>(menu), nullptr);
    // A stored name prevents the question without marking it as asked, so the flag still tells
    // whether the player has really seen it.
    EXPECT_FALSE(Settings::isAskedForNick());
}

TEST_F(MenuSceneTest, ClosingTheSettingsRebuildsThePreparedTableWithTheNewSettings) {
    // The roster is the process's: tables of other tests may still hold some.
    const std::size_t base = seatedOpponents();
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    // The Ref keeps the old table alive after the menu has let it go. It can then still be
    // inspected, and its address can't be reused by the new table, which would spoil the
    // comparison of the two pointers.
    stage::Ref<GameScene> old = menu->getPreparedTable();
    ASSERT_TRUE(old);
    // The players include the human, who doesn't come from the roster's opponents, hence the minus
    // one.
    EXPECT_EQ(seatedOpponents(), base + old->getGame()->players.size() - 1);

    tap(menu->getSettingsButton());
    poker::DialogSettings* settings = dialogOn<poker::DialogSettings>(menu);
    ASSERT_NE(settings, nullptr);
    // The profile changes while the dialog is open, so the label can show 7,777 only if the menu
    // reads the profile again on closing.
    saveProfile(2, 7777);
    dismiss(settings, 0);

    GameScene* fresh = menu->getPreparedTable();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old.get());
    // The Ref above still holds the table, so its children are gone because it was emptied, not
    // because it was destroyed.
    EXPECT_EQ(old->getChildrenCount(), 0u) << "the old table is taken apart";
    EXPECT_EQ(seatedOpponents(), base + fresh->getGame()->players.size() - 1)
        << "only the new table's opponents are seated: the old one's went back";
    EXPECT_EQ(menu->getChipsLabel()->getString(), "7,777");
}

TEST_F(MenuSceneTest, AMenuThrownAwayUnplayedGivesItsTablesOpponentsBack) {
    const std::size_t base = seatedOpponents();
    {
        MenuScene* menu = addMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_GT(seatedOpponents(), base);
        menu->removeFromParent();
    }
    // Removing the menu doesn't destroy it at once, and its opponents return only when it goes, so
    // the count has to wait for these frames.
    frames(2);  // the release pool lets the menu go
    EXPECT_EQ(seatedOpponents(), base);
}

TEST_F(MenuSceneTest, PlayHandsThePreparedTableOverAndForgetsIt) {
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    // The Ref holds the table through the handover, since the menu gives up its own pointer on the
    // tap.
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
    // Feedback normally reaches the host directly, so a count of 0 shows that the switch really
    // stops taps, beyond changing what the buttons report.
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
        // The highest big blind played is 2147483647. That value is kept as it is, while one more,
        // 2147483648, already comes down to it, as does the largest number the type can hold.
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
        // The setting itself is read back, so the corrected value has been stored and is not
        // merely used for the prepared table.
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

namespace {

// A menu waiting for its bonus draws only as the countdown's caption changes, once a
// second, while its prepared table plays its unseen first hand behind it.
TEST_F(MenuSceneTest, AWaitingMenuDrawsOnlyWhenItsCountdownTicks) {
    // The wait is far longer than the test's 300 frames, about five seconds, so the countdown
    // can't finish and redraw the menu as a ready bonus.
    Settings::setBonusTime(600);
    Settings::setBonusTimeStamp();
    MenuScene* menu = addMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->getBonusTimer()->isCounting());
    frames(120);  // whatever the opening frames move has come to rest
    // The counter runs for the whole stage, so only its growth over the next three seconds is
    // judged.
    const std::uint64_t drawn = stage::Stage::instance().getDrawnFrameCount();
    frames(180);  // three seconds
    const std::uint64_t drawnInThreeSeconds = stage::Stage::instance().getDrawnFrameCount() - drawn;
    // Three seconds hold three changes of the caption, or four when the first and last fall at the
    // edges of the span. Drawing every frame would give 180.
    EXPECT_GE(drawnInThreeSeconds, 3u);
    EXPECT_LE(drawnInThreeSeconds, 4u);
}

}  // namespace
