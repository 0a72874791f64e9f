// Whole hands through the engine: scripted computer seats, a stacked deck and a display
// that records every call.
#include "engine/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TableDriver.h"
#include "engine/Player.h"
#include "profile/ChipSum.h"
#include "stage/base/Log.h"

namespace {

using enginetest::Move;
using enginetest::TableDriver;
using poker::ALL_IN;
using poker::BET;
using poker::CALL;
using poker::CHECK;
using poker::FOLD;
using poker::RAISE;

// The index of the first recorded call equal to `line` at or after `from`, or -1.
int indexOf(const std::vector<std::string>& calls, const std::string& line, size_t from = 0) {
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i] == line) return static_cast<int>(i);
    }
    return -1;
}

int lastIndexOf(const std::vector<std::string>& calls, const std::string& line) {
    for (size_t i = calls.size(); i-- > 0;) {
        if (calls[i] == line) return static_cast<int>(i);
    }
    return -1;
}

bool contains(const std::vector<std::string>& calls, const std::string& line) { return indexOf(calls, line) >= 0; }

void expectScriptsPlayedOut(const TableDriver& table) {
    EXPECT_TRUE(table.policy.unscripted().empty()) << "a seat was asked more often than scripted";
    EXPECT_EQ(table.policy.movesLeft(), 0u) << "a scripted move was never asked for";
}

TEST(GameHand, BlindsAndFirstSeatToActForTwoToNineSeats) {
    struct Row {
        int seats;
        int dealer, smallBlind, bigBlind, first;
    };
    const std::vector<Row> rows = {
        {2, 0, 0, 1, 0},  // heads-up: the button posts the small blind and acts first
        {3, 0, 1, 2, 0},  // three seats: the button acts first
        {4, 0, 1, 2, 3}, {5, 0, 1, 2, 3}, {6, 0, 1, 2, 3}, {7, 0, 1, 2, 3}, {8, 0, 1, 2, 3}, {9, 0, 1, 2, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seats);
        TableDriver table(50);
        for (int id = 0; id < row.seats; ++id) table.seat(id, 1000);
        table.game->newDeal();
        const std::vector<std::string>& calls = table.gui.calls;
        ASSERT_GE(calls.size(), 8u);
        EXPECT_EQ(calls[0], "current " + std::to_string(row.first));
        EXPECT_EQ(calls[1], "dealer " + std::to_string(row.dealer));
        EXPECT_EQ(calls[2], "smallBlind " + std::to_string(row.smallBlind));
        EXPECT_EQ(calls[3], "bigBlind " + std::to_string(row.bigBlind));
        EXPECT_EQ(calls[4], "bid " + std::to_string(row.smallBlind) + " BET 25");
        EXPECT_EQ(calls[5], "cash " + std::to_string(row.smallBlind) + " 975");
        EXPECT_EQ(calls[6], "bid " + std::to_string(row.bigBlind) + " BET 50");
        EXPECT_EQ(calls[7], "cash " + std::to_string(row.bigBlind) + " 950");
        EXPECT_EQ(table.game->current->id, row.first);
        EXPECT_EQ(table.game->headsUp, row.seats == 2);
        // Two cards each, dealt from the lowest seat; only the very last is marked.
        const std::vector<std::string> cards = table.gui.callsStartingWith("card ");
        ASSERT_EQ(cards.size(), static_cast<size_t>(2 * row.seats));
        for (size_t i = 0; i < cards.size(); ++i) {
            const int seat = static_cast<int>(i) % row.seats;
            EXPECT_EQ(cards[i].rfind("card " + std::to_string(seat) + " ", 0), 0u) << cards[i];
            EXPECT_EQ(cards[i].find("last") != std::string::npos, i + 1 == cards.size()) << cards[i];
        }
        // Then every stack, in seating order.
        EXPECT_EQ(calls.back(), "cash " + std::to_string(row.seats - 1) + (row.seats - 1 == row.bigBlind ? " 950" : " 1000"));
    }
}

TEST(GameHand, HeadsUpTheButtonActsFirstBeforeTheFlopAndSecondAfterIt) {
    TableDriver table(50);
    table.seat(0, 1000);
    table.seat(1, 1000);
    table.policy.script(0, {{CALL, 50}, {FOLD, 0}});
    table.policy.script(1, {{CHECK, 50}, {BET, 100}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    const int flop = indexOf(calls, "street 1");
    ASSERT_GE(flop, 0);
    // After the flop cards the first seat after the button is shown, then it bets.
    EXPECT_EQ(calls[static_cast<size_t>(flop) + 2], "current 1");
    EXPECT_GT(indexOf(calls, "bid 1 BET 100"), flop);
    // The uncalled bet of 100 goes back; the fold win is the pre-flop pot.
    EXPECT_TRUE(contains(calls, "foldWinner 1 100"));
    EXPECT_EQ(table.game->players[1]->cash, 1050u);
    expectScriptsPlayedOut(table);

    // The button moves on with the next hand.
    table.policy.script(1, {{FOLD, 0}});
    table.deal();
    EXPECT_EQ(table.gui.calls[1], "dealer 1");
    EXPECT_EQ(table.gui.calls[2], "smallBlind 1");
    ASSERT_TRUE(table.run());
    EXPECT_TRUE(contains(table.gui.calls, "foldWinner 0 50"));  // the big blind's own 25 comes back
    EXPECT_EQ(table.game->players[0]->cash, 975u);
    EXPECT_EQ(table.chipsOnTable(), 2000u);
}

TEST(GameHand, TheBigBlindKeepsItsOptionWhenEverybodyCalls) {
    TableDriver table(50);
    for (int id = 0; id < 3; ++id) table.seat(id, 1000);
    table.policy.script(0, {{CALL, 50}, {FOLD, 0}});
    table.policy.script(1, {{CALL, 50}, {BET, 50}});
    table.policy.script(2, {{CHECK, 50}, {FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    const int smallBlindCalls = indexOf(calls, "bid 1 CALL 50");
    const int bigBlindChecks = indexOf(calls, "bid 2 CHECK 50");
    const int flop = indexOf(calls, "street 1");
    ASSERT_GE(smallBlindCalls, 0);
    ASSERT_GE(bigBlindChecks, 0);
    // The round stays open after the small blind's call: the big blind is asked first.
    EXPECT_GT(bigBlindChecks, smallBlindCalls);
    EXPECT_GT(flop, bigBlindChecks);
    EXPECT_TRUE(contains(calls, "pots 150"));
    EXPECT_TRUE(contains(calls, "foldWinner 1 150"));
    EXPECT_EQ(table.game->players[1]->cash, 1100u);
    // The paid pot is in the winner's stack only, not still in the pots.
    EXPECT_EQ(table.game->getTotalPot(), 0u);
    EXPECT_EQ(table.game->getPlayerBid(table.game->players[1]), 0u);
    EXPECT_EQ(table.chipsOnTable() + table.game->getTotalPot(), 3000u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, ABigBlindRaiseReopensTheRound) {
    TableDriver table(50);
    for (int id = 0; id < 3; ++id) table.seat(id, 1000);
    table.policy.script(0, {{CALL, 50}, {FOLD, 0}});
    table.policy.script(1, {{CALL, 50}, {FOLD, 0}});
    table.policy.script(2, {{RAISE, 150}});
    table.deal();
    ASSERT_TRUE(table.run());
    EXPECT_FALSE(contains(table.gui.calls, "street 1"));
    EXPECT_TRUE(contains(table.gui.calls, "foldWinner 2 150"));
    EXPECT_EQ(table.game->players[2]->cash, 1100u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, AnOddBigBlindGivesASmallBlindRoundedDown) {
    TableDriver table(25);
    for (int id = 0; id < 3; ++id) table.seat(id, 1000);
    table.game->newDeal();
    EXPECT_TRUE(contains(table.gui.calls, "bid 1 BET 12"));
    EXPECT_TRUE(contains(table.gui.calls, "bid 2 BET 25"));
}

TEST(GameHand, ShortBlindsGoAllInAndTheHandRunsOut) {
    TableDriver table(100);
    table.seat(0, 1000);
    table.seat(1, 30);
    table.seat(2, 70);
    table.stack({{0, "2h 7d"}, {1, "Ah Ad"}, {2, "Kh Kd"}}, "Qs 9c 5h 4d 3s");
    table.policy.script(0, {{CALL, 70}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    EXPECT_TRUE(contains(calls, "bid 1 ALL_IN 30"));
    EXPECT_TRUE(contains(calls, "bid 2 ALL_IN 70"));
    EXPECT_TRUE(contains(calls, "pots 90 80 0"));  // seat 2 is all in for the top level
    for (const char* street : {"street 1", "street 2", "street 3"}) EXPECT_TRUE(contains(calls, street)) << street;
    EXPECT_TRUE(contains(calls, "winners 1:90 2:80"));
    EXPECT_EQ(table.game->players[1]->cash, 90u);
    EXPECT_EQ(table.game->players[2]->cash, 80u);
    EXPECT_EQ(table.chipsOnTable(), 1100u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, HeadsUpAButtonAllInFromItsBlindPassesTheTurnOn) {
    TableDriver table(100);
    table.seat(0, 20);
    table.seat(1, 1000);
    table.stack({{0, "Ah Ad"}, {1, "7c 2d"}}, "Ks Qs 9c 5h 3d");
    table.policy.script(1, {{CHECK, 100}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    const int allIn = indexOf(calls, "bid 0 ALL_IN 20");
    ASSERT_GE(allIn, 0);
    EXPECT_EQ(indexOf(calls, "current 1", static_cast<size_t>(allIn)), allIn + 4);
    // The big blind's uncalled 80 goes back to its stack before the pots are formed.
    const int returned = indexOf(calls, "cash 1 980");
    ASSERT_GE(returned, 0);
    EXPECT_EQ(indexOf(calls, "pots 40 0"), returned + 1);
    EXPECT_TRUE(contains(calls, "winners 0:40"));
    EXPECT_EQ(table.game->players[0]->cash, 40u);
    EXPECT_EQ(table.game->players[1]->cash, 980u);
    EXPECT_EQ(table.chipsOnTable(), 1020u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, BlindsThatPutEverySeatAllInRunTheHandOut) {
    TableDriver table(100);
    table.seat(0, 20);
    table.seat(1, 30);
    table.stack({{0, "Ah Ad"}, {1, "Kh Kd"}}, "Qs 9c 5h 4d 2s");
    table.deal();  // nobody can act: the first turn goes straight to the showdown
    ASSERT_TRUE(table.gui.handEnded);
    const auto& calls = table.gui.calls;
    EXPECT_TRUE(contains(calls, "cash 1 10"));  // the big blind's 10 above the small blind's 20
    EXPECT_TRUE(contains(calls, "pots 40 0"));
    for (const char* street : {"street 1", "street 2", "street 3"}) EXPECT_TRUE(contains(calls, street)) << street;
    EXPECT_EQ(calls.back(), "winners 0:40");
    EXPECT_EQ(table.game->players[1]->cash, 10u);
    EXPECT_EQ(table.chipsOnTable(), 50u);
    EXPECT_EQ(table.policy.decisions(), 0);
}

TEST(GameHand, EverybodyFoldingPaysTheWholePotWithoutABoard) {
    TableDriver table(50);
    for (int id = 0; id < 4; ++id) table.seat(id, 1000);
    table.policy.script(3, {{RAISE, 200}});
    table.policy.script(0, {{FOLD, 0}});
    table.policy.script(1, {{CALL, 200}, {CHECK, 0}, {FOLD, 0}});
    table.policy.script(2, {{FOLD, 0}});
    table.policy.script(3, {{BET, 100}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    // Pre-flop 200 + 200 + 50 dead; on the flop seat 1 checks, seat 3 bets 100, seat 1
    // folds: the 100 nobody called goes back.
    EXPECT_TRUE(contains(calls, "foldWinner 3 450"));
    EXPECT_TRUE(table.gui.callsStartingWith("rank ").empty());
    EXPECT_TRUE(table.gui.callsStartingWith("winners").empty());
    EXPECT_EQ(table.game->players[3]->cash, 1250u);
    EXPECT_EQ(table.chipsOnTable(), 4000u);

    TableDriver preflop(50);
    for (int id = 0; id < 4; ++id) preflop.seat(id, 1000);
    preflop.policy.script(3, {{FOLD, 0}});
    preflop.policy.script(0, {{FOLD, 0}});
    preflop.policy.script(1, {{FOLD, 0}});
    preflop.deal();
    ASSERT_TRUE(preflop.run());
    EXPECT_TRUE(preflop.gui.callsStartingWith("street").empty());
    EXPECT_TRUE(preflop.gui.callsStartingWith("flop").empty());
    EXPECT_TRUE(contains(preflop.gui.calls, "foldWinner 2 50"));
    EXPECT_EQ(preflop.game->players[2]->cash, 1025u);
    expectScriptsPlayedOut(preflop);
}

TEST(GameHand, AFoldWinIntoAStackAtTheTopOfTheRangeStopsThere) {
    // The big blind (seat 2) holds nearly every chip there is; everybody folds to it.
    const unsigned long long stacks[] = {poker::MAX_CHIPS - 10, poker::MAX_CHIPS};
    for (const unsigned long long stack : stacks) {
        TableDriver table(50);
        for (int id = 0; id < 4; ++id) table.seat(id, id == 2 ? stack : 1000);
        table.policy.script(3, {{FOLD, 0}});
        table.policy.script(0, {{FOLD, 0}});
        table.policy.script(1, {{FOLD, 0}});
        table.deal();
        ASSERT_TRUE(table.run());
        EXPECT_TRUE(contains(table.gui.calls, "foldWinner 2 50")) << stack;
        EXPECT_EQ(table.game->players[2]->cash, poker::MAX_CHIPS) << stack;
        expectScriptsPlayedOut(table);
    }
}

TEST(GameHand, AllInWithNobodyLeftToActDealsTheRestWithoutBetting) {
    std::vector<std::string> log;
    auto previous = stage::setLogSink(
        [&](stage::LogPriority, const std::string&, const std::string& line) { log.push_back(line); });
    {
        TableDriver table(50);
        table.seat(0, 1000);
        table.seat(1, 1000);
        table.stack({{0, "Ah Kh"}, {1, "Qc Qd"}}, "2h 7h 9s Jc 3h");
        table.policy.script(0, {{ALL_IN, 1000}});
        table.policy.script(1, {{CALL, 1000}});
        table.deal();
        ASSERT_TRUE(table.run());
        const auto& calls = table.gui.calls;
        // A call of the whole stack is an all-in.
        EXPECT_TRUE(contains(calls, "bid 1 ALL_IN 1000"));
        const int flop = indexOf(calls, "street 1");
        const int turn = indexOf(calls, "street 2");
        const int river = indexOf(calls, "street 3");
        ASSERT_GE(flop, 0);
        EXPECT_GT(turn, flop);
        EXPECT_GT(river, turn);
        EXPECT_TRUE(table.gui.callsStartingWith("buttons").empty());
        EXPECT_EQ(table.gui.calls.back(), "winners 0:2000");  // a heart flush
        EXPECT_EQ(table.game->players[0]->cash, 2000u);
        EXPECT_EQ(table.game->players[1]->cash, 0u);
        expectScriptsPlayedOut(table);
    }
    stage::setLogSink(std::move(previous));
    EXPECT_NE(std::find(log.begin(), log.end(), "no active players"), log.end());
}

TEST(GameHand, TheDisplayLearnsOfTheNextSeatBeforeTheBid) {
    TableDriver table(50);
    for (int id = 0; id < 3; ++id) table.seat(id, 1000);
    table.policy.script(0, {{RAISE, 120}});
    table.policy.script(1, {{FOLD, 0}});
    table.policy.script(2, {{FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    const int raise = indexOf(calls, "bid 0 RAISE 120");
    ASSERT_GE(raise, 1);
    EXPECT_EQ(calls[static_cast<size_t>(raise) - 1], "current 1");
    EXPECT_EQ(calls[static_cast<size_t>(raise) + 1], "cash 0 880");
    // The last fold closes the round: next seat, bid, stack, the raiser's uncalled 70 back,
    // pots, then the payout.
    const int lastFold = indexOf(calls, "bid 2 FOLD 50");
    ASSERT_GE(lastFold, 1);
    EXPECT_EQ(calls[static_cast<size_t>(lastFold) - 1], "current 0");
    EXPECT_EQ(calls[static_cast<size_t>(lastFold) + 1], "cash 2 950");
    EXPECT_EQ(calls[static_cast<size_t>(lastFold) + 2], "cash 0 950");
    EXPECT_EQ(calls[static_cast<size_t>(lastFold) + 3], "pots 125");
    EXPECT_EQ(calls[static_cast<size_t>(lastFold) + 4], "current 0");
    EXPECT_EQ(calls[static_cast<size_t>(lastFold) + 5], "foldWinner 0 125");
    expectScriptsPlayedOut(table);
}

TEST(GameHand, TwoAllInLevelsPlayedAsAHand) {
    // Round totals: seat 1 all in 50, seat 2 all in 80, seats 3 and 0 at 100. Played with a
    // thread per turn, as the table plays.
    TableDriver table(10, enginetest::REAL_THREADS);
    table.seat(0, 1000);
    table.seat(1, 50);
    table.seat(2, 80);
    table.seat(3, 1000);
    table.stack({{0, "7c 2d"}, {1, "Ah Ad"}, {2, "Kh Kd"}, {3, "Qh Qd"}}, "Js 9c 5h 4d 3s");
    table.policy.script(3, {{RAISE, 100}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    table.policy.script(0, {{CALL, 100}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    table.policy.script(1, {{ALL_IN, 50}});
    table.policy.script(2, {{ALL_IN, 80}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    EXPECT_TRUE(contains(calls, "pots 200 90 40"));
    const std::vector<poker::Pot>& pots = table.gui.lastPots;
    ASSERT_EQ(pots.size(), 3u);
    auto ids = [](const poker::Pot& pot) {
        std::vector<int> out;
        for (const poker::Player* p : pot.players) out.push_back(p->id);
        return out;
    };
    EXPECT_EQ(ids(pots[0]), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(ids(pots[1]), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(ids(pots[2]), (std::vector<int>{3, 0}));
    // Aces take the main pot, kings the first side pot, queens the last.
    EXPECT_EQ(calls.back(), "winners 1:200 2:90 3:40");
    EXPECT_EQ(table.chipsOnTable(), 2130u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, LaterRoundsGoPastASeatAllInForTheLargestBid) {
    // Pre-flop seat 3 goes all in for 100 and the small blind for 60; seats 0 and 2 call the
    // 100, then bet 200 each on the flop. Seat 3 holds the best hand but covered only 100.
    TableDriver table(10);
    table.seat(0, 1000);
    table.seat(1, 60);
    table.seat(2, 1000);
    table.seat(3, 100);
    table.stack({{0, "Qh Qd"}, {1, "Kh Kd"}, {2, "7c 2d"}, {3, "Ah Ad"}}, "Js 9c 5h 4d 3s");
    table.policy.script(3, {{ALL_IN, 100}});
    table.policy.script(0, {{CALL, 100}, {CALL, 200}, {CHECK, 0}, {CHECK, 0}});
    table.policy.script(1, {{ALL_IN, 60}});
    table.policy.script(2, {{CALL, 100}, {BET, 200}, {CHECK, 0}, {CHECK, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    EXPECT_TRUE(contains(calls, "pots 240 120 0"));
    EXPECT_TRUE(contains(calls, "pots 240 120 400"));
    ASSERT_EQ(table.gui.lastPots.size(), 3u);
    EXPECT_FALSE(table.gui.lastPots[2].hasPlayer(table.game->getPlayer(3)));
    // Aces take what they covered; the flop's 400 goes to the best hand that paid it.
    EXPECT_EQ(calls.back(), "winners 3:360 0:400");
    EXPECT_EQ(table.game->getPlayer(3)->cash, 360u);
    EXPECT_EQ(table.chipsOnTable(), 2160u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, AFoldBelowTheAllInPlayedAsAHand) {
    // Seat 0 all in 50, the big blind folds after its 30, the small blind calls 50.
    TableDriver table(30);
    table.seat(0, 50);
    table.seat(1, 1000);
    table.seat(2, 1000);
    table.stack({{0, "8c 8d"}, {1, "Ah Kd"}, {2, "2c 7h"}}, "Js 9c 5h 4d 3s");
    table.policy.script(0, {{ALL_IN, 50}});
    table.policy.script(1, {{CALL, 50}});
    table.policy.script(2, {{FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    const auto& calls = table.gui.calls;
    EXPECT_TRUE(contains(calls, "pots 130 0"));
    EXPECT_EQ(calls.back(), "winners 0:130");
    EXPECT_TRUE(contains(calls, "rank 2 0 0"));  // the folded seat is named with nothing
    EXPECT_EQ(table.game->players[0]->cash, 130u);
    EXPECT_EQ(table.chipsOnTable(), 2050u);
    expectScriptsPlayedOut(table);
}

// Chips of the highest bid that nobody matched (folded chips count as matched) go back to
// their seat when the round closes, before any pot is formed: they are never won.
TEST(GameHand, UncalledChipsGoBackBeforeThePotsAndAreNeverWon) {
    struct Row {
        const char* name;
        std::vector<unsigned long long> stacks;  // seats 0.. ; button 0
        std::map<int, std::string> holes;
        std::map<int, std::vector<Move>> moves;
        int uncalledSeat;       // the seat whose chips nobody matched
        const char* returned;   // its showCash with the chips back, right before the pots
        const char* pots;
        const char* result;     // the winners or the fold win
        std::vector<unsigned long long> after;
    };
    const std::vector<Row> rows = {
        // Seat 3 raises to 500 over all-ins of 100 (seat 0) and 200 (seat 1); the big blind
        // folds. 300 of the raise is uncalled. Seat 3 has the worst hand and wins nothing.
        {"an uncalled raise over two all-ins",
         {100, 200, 1000, 1000},
         {{0, "Ah Ad"}, {1, "Kh Kd"}, {2, "Qh Qd"}, {3, "7c 2d"}},
         {{3, {{RAISE, 500}}}, {0, {{ALL_IN, 100}}}, {1, {{ALL_IN, 200}}}, {2, {{FOLD, 0}}}},
         3, "cash 3 800", "pots 350 200 0", "winners 0:350 1:200",
         {350, 200, 950, 800}},
        // On the flop seat 1 bets 60 and both others fold: the 60 comes back, the fold win is
        // the pre-flop pot of 150.
        {"a bet everybody folds to",
         {1000, 1000, 1000},
         {},
         {{0, {{CALL, 50}, {FOLD, 0}}}, {1, {{CALL, 50}, {BET, 60}}}, {2, {{CHECK, 50}, {FOLD, 0}}}},
         1, "cash 1 950", "pots 150", "foldWinner 1 150",
         {950, 1100, 950}},
        // Seat 0 raises to 400, the small blind goes all in short for 120 and the big blind
        // folds: 280 of the raise is uncalled. The short stack wins what it covered.
        {"a raise over a short all-in",
         {1000, 120, 1000},
         {{0, "7c 2d"}, {1, "Ah Ad"}, {2, "Kh Kd"}},
         {{0, {{RAISE, 400}}}, {1, {{ALL_IN, 120}}}, {2, {{FOLD, 0}}}},
         0, "cash 0 880", "pots 290 0", "winners 1:290",
         {880, 290, 950}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableDriver table(50);
        unsigned long long chips = 0;
        for (size_t id = 0; id < row.stacks.size(); ++id) {
            table.seat(static_cast<int>(id), row.stacks[id]);
            chips += row.stacks[id];
        }
        if (!row.holes.empty()) table.stack(row.holes, "Js 9c 5h 4d 3s");
        for (const auto& [seat, moves] : row.moves) table.policy.script(seat, moves);
        table.deal();
        ASSERT_TRUE(table.run());
        const auto& calls = table.gui.calls;
        const int returned = lastIndexOf(calls, row.returned);
        ASSERT_GE(returned, 0);
        EXPECT_EQ(calls[static_cast<size_t>(returned) + 1], row.pots);
        EXPECT_EQ(calls.back(), row.result);
        for (const poker::Winner& w : table.gui.winners) EXPECT_NE(w.player->id, row.uncalledSeat);
        for (size_t id = 0; id < row.after.size(); ++id) {
            EXPECT_EQ(table.game->getPlayer(static_cast<int>(id))->cash, row.after[id]) << "seat " << id;
        }
        EXPECT_EQ(table.chipsOnTable(), chips);
        expectScriptsPlayedOut(table);
    }
}

TEST(GameHand, UncalledChipsGoBackToTheirSeatWhateverItsHand) {
    TableDriver table(50);
    table.seat(0, 100);
    table.seat(1, 1000);
    table.seat(2, 1000);
    table.stack({{0, "Ah Ad"}, {1, "7c 2d"}, {2, "Kh Kd"}}, "Js 9c 5h 4d 3s");
    table.policy.script(0, {{ALL_IN, 100}});
    table.policy.script(1, {{RAISE, 400}});
    table.policy.script(2, {{FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    EXPECT_TRUE(contains(table.gui.calls, "cash 1 900"));
    EXPECT_TRUE(contains(table.gui.calls, "pots 250 0"));
    EXPECT_EQ(table.gui.calls.back(), "winners 0:250");
    EXPECT_EQ(table.game->players[0]->cash, 250u);
    EXPECT_EQ(table.game->players[1]->cash, 900u);
    EXPECT_EQ(table.chipsOnTable(), 2100u);
    expectScriptsPlayedOut(table);
}

TEST(GameHand, TiedHandsSplitAndTheOddChipGoesLeftOfTheButton) {
    // A royal flush on the board: every seat still in ties. The pot is 26 + 26 + 13 = 65.
    auto checkDown = [](TableDriver& table, int first, int second) {
        table.policy.script(first, {{CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
        table.policy.script(second, {{CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
    };
    {
        TableDriver table(26);
        for (int id = 0; id < 3; ++id) table.seat(id, 1000);
        table.stack({{0, "2c 3d"}, {1, "4c 5d"}, {2, "7c 8d"}}, "Ts Js Qs Ks As");
        table.policy.script(0, {{CALL, 26}});
        table.policy.script(1, {{FOLD, 0}});
        table.policy.script(2, {{CHECK, 26}});
        checkDown(table, 2, 0);
        table.deal();
        ASSERT_TRUE(table.run());
        // Button at seat 0: seat 2 comes first from its left.
        EXPECT_EQ(table.gui.calls.back(), "winners 0:32 2:33");
        ASSERT_EQ(table.gui.winners.size(), 2u);
        EXPECT_EQ(table.gui.winners[0].handType, 8);
        EXPECT_EQ(table.gui.winners[0].cards, enginetest::cards("As Ks Qs Js Ts"));
        EXPECT_TRUE(contains(table.gui.calls, "rank 1 0 0"));
        EXPECT_EQ(table.chipsOnTable(), 3000u);
        expectScriptsPlayedOut(table);
    }
    {
        TableDriver table(26);
        for (int id = 0; id < 3; ++id) table.seat(id, 1000);
        // First hand: everybody folds to the big blind, so the button moves to seat 1.
        table.policy.script(0, {{FOLD, 0}});
        table.policy.script(1, {{FOLD, 0}});
        table.deal();
        ASSERT_TRUE(table.run());
        table.stack({{0, "2c 3d"}, {1, "4c 5d"}, {2, "7c 8d"}}, "Ts Js Qs Ks As");
        table.policy.script(1, {{CALL, 26}});
        table.policy.script(2, {{FOLD, 0}});
        table.policy.script(0, {{CHECK, 26}});
        checkDown(table, 0, 1);
        table.deal();
        EXPECT_EQ(table.gui.calls[1], "dealer 1");
        ASSERT_TRUE(table.run());
        // From the left of seat 1 the order is 2, 0, 1: seat 0 takes the odd chip.
        EXPECT_EQ(table.gui.calls.back(), "winners 0:33 1:32");
        EXPECT_EQ(table.chipsOnTable(), 3000u);
        expectScriptsPlayedOut(table);
    }
}

TEST(GameHand, ShowdownReportsTheWinningCards) {
    struct Row {
        const char* name;
        const char* winner;  // seat 0's hole cards
        const char* board;
        int type;
        const char* cards;
    };
    const std::vector<Row> rows = {
        {"wheel", "Ah 2d", "3c 4s 5h Kd 9c", 4, "5h 2d 3c 4s Ah"},
        {"two pair with board kickers", "Kd 7h", "Ah As Kc 7d 2c", 2, "Ah As Kc Kd 7d"},
        {"full house of two sets", "Kh Kd", "Kc 7s 7h 7d 2c", 6, "Kc Kd Kh 7d 7h 7s"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableDriver table(50);
        table.seat(0, 1000);
        table.seat(1, 1000);
        table.stack({{0, row.winner}, {1, "2s 3h"}}, row.board);
        table.policy.script(0, {{CALL, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
        table.policy.script(1, {{CHECK, 50}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}});
        table.deal();
        ASSERT_TRUE(table.run());
        ASSERT_EQ(table.gui.winners.size(), 1u);
        const poker::Winner& w = table.gui.winners[0];
        EXPECT_EQ(w.player->id, 0);
        EXPECT_EQ(w.amount, 100u);
        EXPECT_EQ(w.handType, row.type);
        EXPECT_EQ(w.handValue >> 24, static_cast<std::uint32_t>(row.type));
        EXPECT_EQ(w.cards, enginetest::cards(row.cards));
        // Every seat's rank was shown first, in seating order.
        const std::vector<std::string> ranks = table.gui.callsStartingWith("rank ");
        ASSERT_EQ(ranks.size(), 2u);
        EXPECT_EQ(ranks[0], "rank 0 " + std::to_string(row.type) + " " + std::to_string(static_cast<int>(w.handValue)));
        expectScriptsPlayedOut(table);
    }
}

TEST(GameHand, TheHumansAllowedActions) {
    struct Row {
        const char* name;
        unsigned long long max, mine, stack;
        std::vector<poker::Action> expected;
    };
    const std::vector<Row> rows = {
        {"nothing bid", 0, 0, 500, {FOLD, CHECK, BET}},
        {"own bid is the highest", 100, 100, 500, {FOLD, CHECK, RAISE}},
        {"owes and can call", 100, 40, 500, {FOLD, CALL, RAISE}},
        {"owes exactly the stack", 100, 40, 60, {FOLD, CALL, RAISE}},
        {"cannot cover the call", 100, 40, 30, {FOLD, RAISE}},
        {"no chips, nothing bid", 0, 0, 0, {FOLD, CHECK, BET}},
        {"no chips, own bid highest", 100, 100, 0, {FOLD, CHECK}},
        {"no chips, owing", 100, 40, 0, {FOLD}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableDriver table(50);
        poker::Player* human = table.seat(0, row.stack, poker::HUMAN);
        poker::Player* other = table.seat(1, 1000);
        table.game->bids.clear();
        if (row.max != 0) table.game->bids.push_back({other, RAISE, row.max});
        if (row.mine != 0) table.game->bids.push_back({human, CALL, row.mine});
        table.game->current = human;
        table.game->nextTurn();
        EXPECT_EQ(table.gui.buttons, row.expected);
    }
}

TEST(GameHand, AHumanSeatPlaysThroughTheButtons) {
    TableDriver table(50, enginetest::REAL_THREADS);
    table.seat(0, 1000, poker::HUMAN);
    table.seat(1, 1000);
    table.seat(2, 1000);
    table.policy.script(1, {{CALL, 150}, {CHECK, 0}});
    table.policy.script(2, {{FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    ASSERT_TRUE(table.gui.humanToAct);
    EXPECT_EQ(table.gui.buttons, (std::vector<poker::Action>{FOLD, CALL, RAISE}));
    table.gui.humanToAct = false;
    table.game->humanRaise(150);
    ASSERT_TRUE(table.run());
    ASSERT_TRUE(table.gui.humanToAct);  // on the flop, after seat 1 checked
    EXPECT_EQ(table.gui.buttons, (std::vector<poker::Action>{FOLD, CHECK, BET}));
    table.gui.humanToAct = false;
    table.game->humanBet(200);
    table.policy.script(1, {{FOLD, 0}});
    ASSERT_TRUE(table.run());
    EXPECT_TRUE(contains(table.gui.calls, "bid 0 RAISE 150"));
    EXPECT_TRUE(contains(table.gui.calls, "bid 0 BET 200"));
    EXPECT_TRUE(contains(table.gui.calls, "foldWinner 0 350"));  // the flop bet of 200 went back
    EXPECT_EQ(table.chipsOnTable(), 3000u);
    expectScriptsPlayedOut(table);
}

}  // namespace
