// Broken preconditions of the game: each is logged with its error line and the game goes
// on safely to the end of the hand, with every chip accounted for.
#include "engine/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TableDriver.h"
#include "engine/Deck.h"
#include "engine/Player.h"

namespace {

using enginetest::LogCapture;
using enginetest::Move;
using enginetest::TableDriver;
using poker::CALL;
using poker::CHECK;
using poker::FOLD;

const std::string kGameError = "Classes/engine/Game function:";

void checkDown(TableDriver& table) {
    table.policy.script(0, {{CALL, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    table.policy.script(1, {{CHECK, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
}

TEST(GameGuard, ADealWithNobodyToDealToStartsNoHand) {
    struct Row {
        const char* name;
        std::vector<unsigned long long> stacks;
    };
    const std::vector<Row> rows = {{"no seat at all", {}}, {"no seat with chips", {0, 0, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        TableDriver table(50);
        for (size_t id = 0; id < row.stacks.size(); ++id) table.seat(static_cast<int>(id), row.stacks[id]);
        table.gui.clear();
        table.game->newDeal();
        EXPECT_EQ(log.countStartingWith(kGameError + "newDeal "), 1);
        EXPECT_TRUE(table.gui.calls.empty());
        EXPECT_EQ(table.game->current, nullptr);
        // The table asking for a turn anyway plays nothing: no street, no showdown.
        table.game->nextTurn();
        EXPECT_EQ(log.countStartingWith(kGameError + "nextTurn "), 1);
        for (int i = 0; i < 10; ++i) table.frame();
        EXPECT_TRUE(table.gui.calls.empty());
        EXPECT_FALSE(table.gui.handEnded);
        EXPECT_EQ(table.game->getTotalPot(), 0u);
        EXPECT_EQ(table.game->referenceCount(), 2u);
        EXPECT_EQ(table.chipsOnTable(), 0u);
    }
}

TEST(GameGuard, AnEmptyDeckLeavesTheBoardShortAndTheHandIsSettledOnTheCardsThereAre) {
    LogCapture log;
    TableDriver table(50);
    table.seat(0, 1000);
    table.seat(1, 1000);
    table.stack({{0, "Ah Ad"}, {1, "Kh Kd"}}, "2c 7s 9d Jc 3h");
    checkDown(table);
    table.gui.clear();
    table.game->resetPlayers();
    table.game->newDeal();
    table.game->deck = poker::Deck{};  // no card left for the board
    table.game->nextTurn();
    ASSERT_TRUE(table.run());
    // Every street begins, none shows a card: three flop cards, the turn and the river.
    EXPECT_EQ(log.countStartingWith("Classes/engine/Deck function:pop_card "), 5);
    EXPECT_EQ(table.gui.callsStartingWith("street ").size(), 3u);
    EXPECT_TRUE(table.gui.callsStartingWith("flop").empty());
    EXPECT_TRUE(table.gui.callsStartingWith("turn").empty());
    EXPECT_TRUE(table.gui.callsStartingWith("river").empty());
    EXPECT_EQ(table.game->board, StdDeck_CardMask{});
    // Aces against kings on no board.
    ASSERT_EQ(table.gui.winners.size(), 1u);
    EXPECT_EQ(table.gui.winners[0].player->id, 0);
    EXPECT_EQ(table.gui.winners[0].amount, 100u);
    EXPECT_EQ(table.gui.winners[0].handType, 1);
    EXPECT_EQ(table.gui.winners[0].cards, enginetest::cards("Ad Ah"));
    EXPECT_EQ(table.chipsOnTable(), 2000u);
    EXPECT_TRUE(table.policy.unscripted().empty());
    EXPECT_EQ(table.policy.movesLeft(), 0u);
}

TEST(GameGuard, MoreSeatsThanOneDeckServesSitOut) {
    LogCapture log;
    TableDriver table(50);
    const int seats = 25;  // one deck deals 23 seats
    for (int id = 0; id < seats; ++id) table.seat(id, 1000);
    // Button 0, blinds 1 and 2; everybody folds to the big blind.
    for (int id = 3; id < 23; ++id) table.policy.script(id, {{FOLD, 0}});
    table.policy.script(0, {{FOLD, 0}});
    table.policy.script(1, {{FOLD, 0}});
    table.deal();
    EXPECT_EQ(log.countStartingWith(kGameError + "newDeal "), 2);
    EXPECT_TRUE(table.game->getPlayer(23)->folded);
    EXPECT_TRUE(table.game->getPlayer(24)->folded);
    const std::vector<std::string> cards = table.gui.callsStartingWith("card ");
    EXPECT_EQ(cards.size(), 46u);
    for (const std::string& c : cards) EXPECT_EQ(c.find(" -1"), std::string::npos) << c;
    // The last card goes to the highest seat dealt in, and is marked so.
    EXPECT_EQ(cards.back().rfind("card 22 ", 0), 0u) << cards.back();
    EXPECT_NE(cards.back().find(" last"), std::string::npos);
    ASSERT_TRUE(table.run());
    EXPECT_EQ(table.gui.foldWinner, 2);
    EXPECT_EQ(log.countStartingWith("Classes/engine/Deck "), 0);
    EXPECT_EQ(table.chipsOnTable(), 25000u);
    EXPECT_TRUE(table.policy.unscripted().empty());
    EXPECT_EQ(table.policy.movesLeft(), 0u);
}

TEST(GameGuard, APotNamingOnlyASeatThatLeftGoesToTheBestHand) {
    LogCapture log;
    TableDriver table(50);
    table.seat(0, 1000);
    table.seat(1, 1000);
    poker::Player gone(table.game.get(), poker::COMPUTER, 0, 5);  // never at this table
    table.stack({{0, "Ah Ad"}, {1, "Kh Kd"}}, "2c 7s 9d Jc 3h");
    checkDown(table);
    table.deal();
    poker::Pot stray;
    stray.amount = 300;
    stray.players = {&gone};
    table.game->pots.insert(table.game->pots.begin(), stray);
    ASSERT_TRUE(table.run());
    EXPECT_EQ(log.countStartingWith(kGameError + "checkWinner "), 1);
    EXPECT_EQ(table.gui.calls.back(), "winners 0:400");
    EXPECT_TRUE(table.game->pots.empty());
    EXPECT_EQ(table.chipsOnTable(), 2300u);
}

TEST(GameGuard, AnAnswerWhenNoSeatCanActClosesTheRoundAndRunsTheHandOut) {
    LogCapture log;
    TableDriver table(50);
    poker::Player* button = table.seat(0, 1000);
    poker::Player* other = table.seat(1, 1000);
    table.stack({{0, "Ah Ad"}, {1, "Kh Kd"}}, "2c 7s 9d Jc 3h");
    table.policy.script(0, {{CHECK, 0}});
    table.deal();  // the button's answer is queued
    // Against the rules, nobody can act by the time it is applied.
    button->allIn = true;
    other->allIn = true;
    ASSERT_TRUE(table.run());
    EXPECT_EQ(log.countStartingWith(kGameError + "switchToNextPlayer "), 1);
    EXPECT_EQ(log.count("no active players"), 1);
    // The round is collected (the big blind's 25 above the small blind back first), the
    // board is dealt and the pot goes to the best hand.
    EXPECT_NE(std::find(table.gui.calls.begin(), table.gui.calls.end(), "pots 50"), table.gui.calls.end());
    EXPECT_EQ(table.gui.calls.back(), "winners 0:50");
    EXPECT_EQ(button->cash, 1025u);
    EXPECT_EQ(other->cash, 975u);
    EXPECT_EQ(table.chipsOnTable(), 2000u);
    EXPECT_EQ(table.game->referenceCount(), 2u);
    EXPECT_TRUE(table.policy.unscripted().empty());
}

}  // namespace
