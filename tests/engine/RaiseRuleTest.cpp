// The no-limit raise rule: the smallest legal raise after each move of a betting round,
// who may still raise after a short all-in, and what the game makes of a raise that the
// rule does not allow. Whole hands end on exact stacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <mutex>
#include <string>
#include <vector>

#include "TableDriver.h"
#include "engine/RaiseRule.h"

namespace {

using enginetest::Move;
using enginetest::TableDriver;
using poker::ALL_IN;
using poker::BET;
using poker::CALL;
using poker::CHECK;
using poker::FOLD;
using poker::RAISE;

// What a seat reads about raising when it is asked, before it plays its scripted move.
struct Reading {
    int seat;
    unsigned long long maxBid, minRaise;
    bool mayRaise;
    bool operator==(const Reading& o) const {
        return seat == o.seat && maxBid == o.maxBid && minRaise == o.minRaise && mayRaise == o.mayRaise;
    }
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{seat " << r.seat << ", max " << r.maxBid << ", min raise " << r.minRaise
               << (r.mayRaise ? ", may raise}" : ", call or fold}");
}

class RaiseReadingPolicy : public enginetest::ScriptedPolicy {
public:
    void decide(poker::Player& seat, poker::Action& action, unsigned long long& amount) override {
        poker::GameInterface& game = *seat.game;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            readings.push_back({seat.id, game.getMaxBid(), game.getMinRaiseTotal(&seat), game.mayRaise(&seat)});
        }
        ScriptedPolicy::decide(seat, action, amount);
    }
    std::mutex mutex_;
    std::vector<Reading> readings;
};

// Four seats, big blind 100: button 0, small blind 1, big blind 2, seat 3 first to act.
// The board is Js 9c 5h 4d 3s in every row.
TEST(RaiseRule, TheSmallestRaiseAfterEachMoveAndWhoMayRaise) {
    struct Row {
        const char* name;
        std::vector<unsigned long long> stacks;
        std::map<int, std::string> holes;
        std::map<int, std::vector<Move>> moves;
        std::vector<Reading> readings;      // in the order the seats were asked
        std::vector<std::string> applied;   // bids as the game applied them
        std::vector<unsigned long long> after;
    };
    const std::vector<Row> rows = {
        {"full raises set the step; a raise below the minimum is raised to it",
         {1000, 1000, 1000, 1000},
         {{0, "Ah Ad"}, {1, "7c 2d"}, {2, "Kh Kd"}, {3, "Qh Qc"}},
         {{3, {{CALL, 100}, {CALL, 300}, {RAISE, 400}, {CHECK, 0}, {CHECK, 0}}},
          {0, {{RAISE, 300}, {FOLD, 0}}},
          {1, {{FOLD, 0}}},
          {2, {{CALL, 300}, {BET, 250}, {CALL, 500}, {CHECK, 0}, {CHECK, 0}}}},
         {// Pre-flop the big blind is the step: a raise to 300 adds 200, the new step.
          {3, 100, 200, true}, {0, 100, 200, true}, {1, 300, 500, true}, {2, 300, 500, true},
          {3, 300, 500, true},
          // Flop: a bet of 250 is the step; seat 3's raise to 400 is applied as 500. A
          // raise to 750 would take more than the 700 seats 0 and 2 have left: all in.
          {2, 0, 100, true}, {3, 250, 500, true}, {0, 500, 700, true}, {2, 500, 700, true},
          // Turn and river: each round starts again from the big blind.
          {2, 0, 100, true}, {3, 0, 100, true}, {2, 0, 100, true}, {3, 0, 100, true}},
         {"bid 0 RAISE 300", "bid 2 BET 250", "bid 3 RAISE 500", "bid 2 CALL 500"},
         {700, 950, 2150, 200}},
        {"a short all-in does not reopen the betting for the raiser",
         {450, 1000, 1000, 1000},
         {{0, "Ah Ad"}, {1, "7c 2d"}, {2, "Kh Kd"}, {3, "Qh Qd"}},
         {{3, {{RAISE, 300}, {RAISE, 1000}, {FOLD, 0}}},
          {0, {{ALL_IN, 450}}},
          {1, {{FOLD, 0}}},
          {2, {{CALL, 450}, {BET, 100}}}},
         {// Seat 0 cannot reach 500: its smallest raise is its whole stack.
          {3, 100, 200, true}, {0, 300, 450, true},
          // 450 adds 150, less than the step of 200: the blinds have not acted yet and
          // may raise, seat 3 raised to 300 and may only call.
          {1, 450, 650, true}, {2, 450, 650, true}, {3, 450, 650, false},
          {2, 0, 100, true}, {3, 100, 200, true}},
         {"bid 3 RAISE 300", "bid 0 ALL_IN 450", "bid 3 CALL 450", "bid 2 BET 100"},
         {1400, 950, 550, 550}},
        {"short all-ins that add up to a full raise reopen it",
         {260, 330, 1000, 1000},
         {{0, "Ah Ad"}, {1, "Kh Kd"}, {2, "Qh Qd"}, {3, "7c 2d"}},
         {{3, {{RAISE, 150}, {RAISE, 500}, {FOLD, 0}}},
          {0, {{ALL_IN, 260}}},
          {1, {{ALL_IN, 330}}},
          {2, {{CALL, 330}, {CALL, 500}, {BET, 100}}}},
         {{3, 100, 200, true}, {0, 200, 260, true}, {1, 260, 330, true}, {2, 330, 430, true},
          // Seat 3 raised to 200 and now faces 130 more: at least the step of 100.
          {3, 330, 430, true},
          // Its raise to 500 adds 170, the new step; seat 2 faces exactly that.
          {2, 500, 670, true},
          {2, 0, 100, true}, {3, 100, 200, true}},
         {"bid 3 RAISE 200", "bid 0 ALL_IN 260", "bid 1 ALL_IN 330", "bid 3 RAISE 500", "bid 2 CALL 500"},
         // Main pot 1,040 to seat 0, the first side pot 210 to seat 1, the second 340 to seat 2.
         {1040, 210, 840, 500}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableDriver table(100);
        RaiseReadingPolicy reading;
        unsigned long long chips = 0;
        for (size_t id = 0; id < row.stacks.size(); ++id) {
            table.seat(static_cast<int>(id), row.stacks[id])->policy = &reading;
            chips += row.stacks[id];
        }
        table.stack(row.holes, "Js 9c 5h 4d 3s");
        for (const auto& [seat, moves] : row.moves) reading.script(seat, moves);
        table.deal();
        ASSERT_TRUE(table.run());
        EXPECT_EQ(reading.readings, row.readings);
        const std::vector<std::string> bids = table.gui.callsStartingWith("bid ");
        int from = 0;
        for (const std::string& line : row.applied) {
            auto it = std::find(bids.begin() + from, bids.end(), line);
            EXPECT_NE(it, bids.end()) << line << " missing or out of order";
            if (it != bids.end()) from = static_cast<int>(it - bids.begin()) + 1;
        }
        for (size_t id = 0; id < row.after.size(); ++id) {
            EXPECT_EQ(table.game->getPlayer(static_cast<int>(id))->cash, row.after[id]) << "seat " << id;
        }
        EXPECT_EQ(table.chipsOnTable(), chips);
        EXPECT_TRUE(reading.unscripted().empty());
        EXPECT_EQ(reading.movesLeft(), 0u);
    }
}

// The human who raised and then faces a short all-in gets only fold and call; one who
// cannot cover the call keeps the raise button as its way to go all in for less.
TEST(RaiseRule, TheHumansButtonsAfterAShortAllIn) {
    struct Row {
        const char* name;
        unsigned long long humanStack;
        std::vector<poker::Action> buttons;
        unsigned long long minRaise;
    };
    const std::vector<Row> rows = {
        {"the raiser may only call", 1000, {FOLD, CALL}, 650},
        {"the call takes the whole stack: a call", 450, {FOLD, CALL}, 450},
        {"the stack does not cover the call: all in for less", 400, {FOLD, RAISE}, 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableDriver table(100);
        table.seat(0, 450);
        table.seat(1, 1000);
        table.seat(2, 1000);
        poker::Player* human = table.seat(3, row.humanStack, poker::HUMAN);
        table.policy.script(0, {{ALL_IN, 450}});
        table.policy.script(1, {{FOLD, 0}});
        table.policy.script(2, {{CALL, 450}});
        table.deal();
        ASSERT_TRUE(table.run());
        ASSERT_TRUE(table.gui.humanToAct);
        EXPECT_EQ(table.game->getMinRaiseTotal(human), 200u);
        table.gui.humanToAct = false;
        table.game->humanRaise(300);
        ASSERT_TRUE(table.run());
        ASSERT_TRUE(table.gui.humanToAct);
        EXPECT_EQ(table.gui.buttons, row.buttons);
        EXPECT_EQ(table.game->getMinRaiseTotal(human), row.minRaise);
        EXPECT_FALSE(table.game->mayRaise(human));
    }
}

// A raise the rule does not allow, sent all the same (as a stale button could), is
// applied as the call it must be; an all-in for less is taken as it is.
TEST(RaiseRule, ARaiseThatIsNotAllowedIsAppliedAsACall) {
    TableDriver table(100);
    table.seat(0, 450);
    table.seat(1, 1000);
    table.seat(2, 1000);
    poker::Player* human = table.seat(3, 1000, poker::HUMAN);
    table.policy.script(0, {{ALL_IN, 450}});
    table.policy.script(1, {{FOLD, 0}});
    table.policy.script(2, {{CALL, 450}, {FOLD, 0}});
    table.deal();
    ASSERT_TRUE(table.run());
    table.gui.humanToAct = false;
    table.game->humanRaise(300);
    ASSERT_TRUE(table.run());
    table.gui.humanToAct = false;
    table.game->humanRaise(900);
    // The call closes the round; on the flop seat 2 folds and the human is asked again.
    ASSERT_TRUE(table.run());
    const std::vector<std::string> bids = table.gui.callsStartingWith("bid 3 ");
    ASSERT_GE(bids.size(), 2u);
    EXPECT_EQ(bids[bids.size() - 1], "bid 3 CALL 450");
    EXPECT_EQ(human->cash, 550u);
    ASSERT_TRUE(table.gui.humanToAct);
    table.gui.humanToAct = false;
    table.game->humanCheck();
    ASSERT_TRUE(table.run());
    EXPECT_TRUE(table.gui.handEnded);
    EXPECT_EQ(table.chipsOnTable(), 3450u);
    EXPECT_TRUE(table.policy.unscripted().empty());
    EXPECT_EQ(table.policy.movesLeft(), 0u);
}

// The rule on its own: the step and who may raise after each bid of one round.
TEST(RaiseRule, StepAndReopeningBidByBid) {
    TableDriver table(100);
    const poker::Player* a = table.seat(0, 1000);
    const poker::Player* b = table.seat(1, 1000);
    const poker::Player* c = table.seat(2, 1000);
    struct Step {
        const char* what;
        const poker::Player* seat;
        unsigned long long before, after;
        bool acted;
        unsigned long long step;  // after the bid
        bool aMay, bMay, cMay;    // with the highest total `after`
    };
    const Step steps[] = {
        {"a posted blind is no action", a, 0, 50, false, 100, true, true, true},
        {"a bet below the big blind is no full raise", b, 50, 80, true, 100, true, false, true},
        {"a raise of exactly the big blind is a full one", c, 80, 180, true, 100, true, true, false},
        {"a full raise of 300", a, 180, 480, true, 300, false, true, true},
        {"a short all-in of 200 more", b, 480, 680, true, 300, false, false, true},
        {"a second short one: 400 in all since a acted", c, 680, 900, true, 300, true, false, false},
        {"a call leaves the total", a, 900, 900, true, 300, false, false, false},
    };
    poker::RaiseRule rule;
    rule.openRound(100);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rule.onBid(s.seat, s.before, s.after, s.acted);
        EXPECT_EQ(rule.raiseStep(), s.step);
        EXPECT_EQ(rule.smallestRaiseTotal(s.after), s.after + s.step);
        EXPECT_EQ(rule.mayRaise(a, s.after), s.aMay);
        EXPECT_EQ(rule.mayRaise(b, s.after), s.bMay);
        EXPECT_EQ(rule.mayRaise(c, s.after), s.cMay);
    }
    rule.openRound(100);
    EXPECT_TRUE(rule.mayRaise(a, 0));
    EXPECT_EQ(rule.smallestRaiseTotal(0), 100u);
}

}  // namespace
