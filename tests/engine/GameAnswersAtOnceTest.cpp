// Answers applied on the thread that gives them (the self-play's way): the same hand as
// with one answer a tick, call for call, without a single tick; a human's answer applied
// at once too; no reference held by an answer, so the table's farewell frees the game.
// Seats decide on the calling thread here (the default of TableDriver); the decisions on
// real seat threads are pinned in DecisionHashTest.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TableDriver.h"
#include "engine/Game.h"

namespace {

using enginetest::Move;
using enginetest::TableDriver;
using poker::ALL_IN;
using poker::BET;
using poker::CALL;
using poker::CHECK;
using poker::FOLD;
using poker::RAISE;

// One hand laid out in full: stacks, hole cards and moves are keyed by seat id, and each seat's
// moves are listed in the order of its turns. Nothing is left to chance, so two plays can differ
// only in how answers are applied.
struct ScriptedHand {
    const char* name;
    std::map<int, unsigned long long> stacks;
    std::map<int, std::string> holes;
    std::string board;
    std::map<int, std::vector<Move>> moves;
};

// The three hands end in different ways: by folds, by a showdown for one pot, and by a showdown
// for two. In the last, seat 0's aces beat seat 1's kings but can win only what its 300 matched, 3
// x 300 = 900; the chips bet beyond that go to seat 1.
const std::vector<ScriptedHand>& scriptedHands() {
    static const std::vector<ScriptedHand> hands = {
        {"won by folds before the flop",
         {{0, 1000}, {1, 1000}, {2, 1000}},
         {{0, "Ah Kh"}, {1, "2c 7d"}, {2, "9s 9d"}},
         "3c 8h Jd Qs 4h",
         {{0, {{RAISE, 300}}}, {1, {{FOLD, 0}}}, {2, {{FOLD, 0}}}}},
        {"checked down to a showdown",
         {{0, 1000}, {1, 1000}, {2, 1000}},
         {{0, "Ah Kh"}, {1, "2c 7d"}, {2, "9s 9d"}},
         "3c 8h Jd Qs 4h",
         {{0, {{CALL, 100}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}}},
          {1, {{CALL, 100}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}}},
          {2, {{CHECK, 0}, {CHECK, 0}, {CHECK, 0}, {CHECK, 0}}}}},
        {"a short all-in makes a side pot",
         {{0, 300}, {1, 2000}, {2, 2000}},
         {{0, "As Ad"}, {1, "Kc Kd"}, {2, "7h 2s"}},
         "9c 5d 3h Jc 4s",
         {{0, {{ALL_IN, 300}}},
          {1, {{RAISE, 800}, {BET, 400}, {CHECK, 0}, {CHECK, 0}}},
          {2, {{CALL, 800}, {CALL, 400}, {CHECK, 0}, {CHECK, 0}}}}},
    };
    return hands;
}

// The display's calls for one hand played with answers applied at once or one a tick, and
// the ticks it took.
struct Played {
    std::vector<std::string> calls;
    int ticks = 0;
    // Stays false when the frame limit stopped the loop before the hand was over.
    bool ended = false;
    unsigned long long chips = 0;
};

// Moves, cards and the way of answering must all be set before the deal: with answers applied at
// once, the hand is already over when deal() returns. The loop tests for the end before its first
// frame, so such a hand counts 0 ticks.
Played play(const ScriptedHand& hand, bool atOnce) {
    TableDriver table(100);
    for (const auto& [id, stack] : hand.stacks) table.seat(id, stack);
    for (const auto& [id, moves] : hand.moves) table.policy.script(id, moves);
    table.game->setAnswersAppliedAtOnce(atOnce);
    table.stack(hand.holes, hand.board);
    table.deal();
    Played played;
    for (; !table.gui.handEnded && played.ticks < TableDriver::kFrameLimit; ++played.ticks) table.frame();
    played.calls = table.gui.calls;
    played.ended = table.gui.handEnded;
    played.chips = table.chipsOnTable();
    EXPECT_TRUE(table.policy.unscripted().empty());
    return played;
}

TEST(GameAnswersAtOnce, AHandPlaysAsWithOneAnswerATickWithoutATick) {
    for (const ScriptedHand& hand : scriptedHands()) {
        SCOPED_TRACE(hand.name);
        const Played ticked = play(hand, false);
        const Played atOnce = play(hand, true);
        // Checked before the calls are compared, since two hands cut off at the frame limit could
        // match as well.
        ASSERT_TRUE(ticked.ended);
        ASSERT_TRUE(atOnce.ended);
        // Shows that the switch matters: the same hand does need frames when it is off.
        EXPECT_GT(ticked.ticks, 0);
        EXPECT_EQ(atOnce.ticks, 0) << "the whole hand is played inside the first turn";
        EXPECT_EQ(atOnce.calls, ticked.calls);
        unsigned long long chips = 0;
        for (const auto& [id, stack] : hand.stacks) chips += stack;
        EXPECT_EQ(atOnce.chips, chips);
    }
}

TEST(GameAnswersAtOnce, AHumansAnswerIsAppliedAtOnceAndHoldsNoReference) {
    // Seat 0 has the button and acts first before the flop; seats 1 and 2 post 25 and 50. After
    // the flop seat 1 acts before the human, hence its scripted check.
    TableDriver table(50);
    table.seat(0, 1000, poker::HUMAN);
    table.seat(1, 1000);
    table.seat(2, 1000);
    table.policy.script(1, {{CALL, 150}, {CHECK, 0}});
    table.policy.script(2, {{FOLD, 0}});
    table.game->setAnswersAppliedAtOnce(true);
    table.deal();
    ASSERT_TRUE(table.gui.humanToAct);
    EXPECT_EQ(table.gui.buttons, (std::vector<poker::Action>{FOLD, CALL, RAISE}));
    EXPECT_EQ(table.game->referenceCount(), 2u) << "the creator's and the scheduler's only";

    // Cleared so that the next assertion can only be met by a new request to the human.
    table.gui.humanToAct = false;
    table.game->humanRaise(150);
    ASSERT_TRUE(table.gui.humanToAct) << "seat 1 called and checked the flop before the raise returned";
    EXPECT_EQ(table.gui.buttons, (std::vector<poker::Action>{FOLD, CHECK, BET}));
    EXPECT_EQ(table.game->referenceCount(), 2u);

    table.gui.humanToAct = false;
    // Seat 1 has used up its call and check by now, and needs a move to meet the bet.
    table.policy.script(1, {{FOLD, 0}});
    table.game->humanBet(200);
    EXPECT_TRUE(table.gui.handEnded);
    EXPECT_EQ(table.gui.foldWinner, 0);
    // 150 from the human, 150 from seat 1 and the 50 seat 2 folded make 350.
    EXPECT_EQ(table.gui.foldAmount, 350u) << "the flop bet of 200 went back";
    EXPECT_EQ(table.chipsOnTable(), 3000u);
    EXPECT_EQ(table.game->referenceCount(), 2u);
}

TEST(GameAnswersAtOnce, TheTablesFarewellAfterAHandFreesTheGame) {
    enginetest::LogCapture log;
    TableDriver table(100);
    table.seat(0, 1000);
    table.seat(1, 1000);
    // Both seats get a fold, though the first one played ends the hand and leaves the other
    // unused.
    table.policy.script(0, {{FOLD, 0}});
    table.policy.script(1, {{FOLD, 0}});
    table.game->setAnswersAppliedAtOnce(true);
    table.deal();
    ASSERT_TRUE(table.gui.handEnded);
    table.game.leak()->detachDisplayAndRelease();
    // Counted while the table still exists, so the farewell itself has to destroy the game, and
    // the scheduler must have dropped its entry too.
    EXPECT_EQ(log.count("destroy game"), 1);
    EXPECT_EQ(table.scheduler.workCount(), 0u);
}

}  // namespace
