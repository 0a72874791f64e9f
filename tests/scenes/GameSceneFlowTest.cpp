// The table's life: the unseen first hand and its result on arrival, a table that cannot
// deal, newcomers, bet labels, and leaving with every profile saved.

#include <algorithm>

#include "TableFixture.h"
#include "dialogs/DialogLeaveTable.h"
#include "dialogs/NickNameRules.h"
#include "engine/GameGlobals.h"
#include "scenes/GameSceneLayout.h"
#include "sound/SFX.h"
#include "stage/text/BitmapFontCache.h"
#include "stage/text/BitmapLabel.h"
#include "widgets/BidUi.h"
#include "widgets/Card.h"
#include "widgets/SeatLayout.h"

namespace layout = table_layout;

TEST_F(TableTest, TheFirstHandPlaysUnseenWithTheHumanSittingOutAndItsResultComesOnArrival) {
    Settings::setMaxPlayers(3);
    build();
    EXPECT_TRUE(table->getSession()->noHumanMode());
    // The table's sounds and the seats' bubbles keep quiet while it plays unseen.
    EXPECT_TRUE(SFX::isTableSilent());
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) {
        if (table->getSeat(seat)) {
            EXPECT_TRUE(table->getSeat(seat)->isUnseen()) << seat;
        }
    }
    ASSERT_TRUE(table->getSeat(0));
    EXPECT_EQ(table->getSeat(0)->getState(), poker::PLAYER_OUT);
    EXPECT_TRUE(human()->folded);
    EXPECT_EQ(computers().size(), 2u);
    EXPECT_EQ(table->getBoardMessage()->getString(), layout::NEXT_HAND_MESSAGE);
    EXPECT_TRUE(table->getHoleCards(0).empty());

    ASSERT_TRUE(runUntil([this] { return !table->getPendingWinners().empty(); }, 60.0f));
    // Nothing is announced or paced while unseen (the session has paid), and no next hand
    // starts.
    EXPECT_FALSE(table->getWinnerQueue().isWaiting());
    frames(120);
    EXPECT_FALSE(table->getPendingWinners().empty());

    scene->addChild(table.get());
    frame();
    EXPECT_FALSE(table->getSession()->noHumanMode());
    EXPECT_FALSE(SFX::isTableSilent());
    for (int seat = 0; seat < layout::SEAT_COUNT; ++seat) {
        if (table->getSeat(seat)) {
            EXPECT_FALSE(table->getSeat(seat)->isUnseen()) << seat;
        }
    }
    EXPECT_TRUE(table->getPendingWinners().empty());
    // Either the paced showdown or the fold win (paid after two seconds, then a deal).
    ASSERT_TRUE(runUntil([this] { return table->getHoleCards(0).size() == 2; }, 30.0f));
    EXPECT_FALSE(table->getHoleCards(0)[0]->isFaceDown());
    EXPECT_EQ(Settings::statsHandsPlayed(), 1);
}

// The fonts a hand first needs mid-play are read while the table is built, from the asset
// folder (not the working folder), into the entries the labels read.
TEST_F(TableTest, BuildingTheTableReadsTheFirstUseFontsFromTheAssets) {
    stage::BitmapFontCache::shared().clear();
    Settings::setMaxPlayers(3);
    build();
    for (const std::string& line : logLines) EXPECT_EQ(line.find("font: cannot read"), std::string::npos) << line;
    const std::size_t cached = stage::BitmapFontCache::shared().size();
    for (const char* path : layout::PRELOADED_FONTS) stage::BitmapFontCache::shared().font(path);
    EXPECT_EQ(stage::BitmapFontCache::shared().size(), cached) << "every preloaded font was already there";
}

// The nick-name dialog accepts only names every font showing them can draw; the table
// shows the human's name on the seat and in the board message of a win.
TEST(TableFonts, TheNickNameRulesCheckEveryFontTheTableShowsANameIn) {
    const std::vector<std::string>& fonts = poker::NickNameRules::nameFonts();
    for (const char* font : {layout::BOARD_FONT, poker::seat::LABEL_FONT})
        EXPECT_NE(std::find(fonts.begin(), fonts.end(), font), fonts.end()) << font;
}

TEST_F(TableTest, ATableThatCannotDealTwoSeatsWaitsSaysSoAndSeatsAgainLater) {
    Settings::setMaxPlayers(2);  // the human sits out unseen, and only one opponent fits
    build();
    EXPECT_TRUE(table->getGame()->pendingActions.empty());
    EXPECT_TRUE(table->getHoleCards(0).empty());
    // A normal wait, said once in words, and no error line.
    int waiting = 0, errors = 0;
    for (const std::string& line : logLines) {
        waiting += line == "waiting for players: 1 seat can play";
        errors += line.find("Classes/scenes/GameScene function:") != std::string::npos;
    }
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(errors, 0);
    // No card was dealt to a lone seat.
    for (int seat = 0; seat < 9; ++seat) EXPECT_TRUE(table->getHoleCards(seat).empty()) << seat;

    scene->addChild(table.get());
    ASSERT_TRUE(runUntil([this] { return table->getHoleCards(0).size() == 2; }, layout::WINNER_DELAY + 2.0f));
    EXPECT_EQ(computers().size(), 1u);
}

TEST_F(TableTest, ANewcomerSitsDownDarkFadesInAndPlaysFromTheNextHand) {
    Settings::setMaxPlayers(4);
    arrive();
    const size_t before = table->getGame()->players.size();
    table->getSession()->seatNewcomer();
    ASSERT_EQ(table->getGame()->players.size(), before + 1);
    poker::Player* newcomer = table->getGame()->players.back();
    poker::PlayerGui* widget = table->getSeat(newcomer->id);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(newcomer->folded);
    EXPECT_EQ(widget->getState(), poker::PLAYER_OUT);
    EXPECT_EQ(widget->getOpacity(), 0);
    run(layout::NEWCOMER_FADE + 0.1f);
    EXPECT_EQ(widget->getOpacity(), 255);
    EXPECT_EQ(widget->getState(), poker::PLAYER_OUT);
}

TEST_F(TableTest, BetsLieOnTheTableAsLabelsAndARaiseReplacesTheSeatsLabel) {
    Settings::setMaxPlayers(3);
    arriveAndPlayToHumanTurn();
    // The blinds lie as labels of their seats, each with its round total.
    for (poker::BidUi* label : table->getRoundBids()) {
        poker::Player* p = table->getGame()->getPlayer(label->getSeat());
        ASSERT_TRUE(p);
        EXPECT_EQ(label->getAmount(), table->getGame()->getPlayerBid(p));
    }
    EXPECT_FALSE(table->getRoundBids().empty());
    const unsigned long long mine = table->getGame()->getPlayerBid(human());
    const unsigned long long total = std::max(table->getGame()->getMaxBid() * 3, mine + 1);
    table->bidShown(0, poker::RAISE, total);
    int labelsOfSeat0 = 0;
    for (poker::BidUi* label : table->getRoundBids()) labelsOfSeat0 += label->getSeat() == 0;
    EXPECT_EQ(labelsOfSeat0, 1);
    poker::BidUi* raised = table->getRoundBids().back();
    EXPECT_EQ(raised->getAmount(), total);
    run(layout::BET_FLIGHT + 0.1f);
    EXPECT_EQ(raised->getPosition(), layout::SEAT_POSITIONS[0].bet);
}

TEST_F(TableTest, LeavingSavesEveryProfileAndStopsTheOldTable) {
    Settings::setMaxPlayers(4);
    arriveAndPlayToHumanTurn();
    const unsigned long long stack = human()->cash;  // the blind already bid stays behind
    std::vector<poker::PlayerInfo> seated;
    for (int seat = 0; seat < 9; ++seat) {
        if (table->getSeat(seat)) seated.push_back(table->getSeat(seat)->info);
    }
    backend.backKey();
    frames(30);
    auto* dialog = findDialog<poker::DialogLeaveTable>();
    ASSERT_TRUE(dialog);
    tapButton(dialog->getYesButton());
    frames(30);
    EXPECT_EQ(menusMade, 1);
    EXPECT_EQ(storedHuman().cash, stack);
    for (const poker::PlayerInfo& info : seated) {
        if (!info.ai) continue;
        EXPECT_EQ(poker::PlayersBuilder::getInstance()->load(info.id).cash, info.cash == 0 ? 1000u * info.level : info.cash);
    }
    // Nothing of the old table seats anybody any more.
    frames(600);
    EXPECT_EQ(freeOpponents(), poolAtStart);
}

TEST_F(TableTest, LeavingAndComingBackFiftyTimesLeavesTheRosterWhole) {
    Settings::setMaxPlayers(9);
    for (int visit = 0; visit < 50; ++visit) {
        arrive();
        frames(static_cast<int>(visit % 7) * 20);
        table->onDismiss(poker::DialogLeaveTable::create(table.get()), 1);
        frames(40);  // the transition to the menu
        table->removeFromParent();
        table = nullptr;
        scene = stage::Scene::create();
        stage::Stage::instance().replaceScene(scene.get());
        frame();
    }
    EXPECT_EQ(freeOpponents(), poolAtStart);
}
