/*
 * Plays scripted hands into a HandRecordBuilder and checks the HandRecord it passes to its
 * callback. The first tests take whole hands from the shared cases and compare stacks, cards,
 * moves and pots with what the script says. A later one stops a hand halfway and checks that a
 * record still comes out, however the hand is broken off. The last spoils good records one at a
 * time to show that chipFlowProblem notices, which gives weight to the empty answers the other
 * tests expect.
 */
#include "table/HandRecordBuilder.h"

#include <gtest/gtest.h>

#include "HandCases.h"

namespace {

using namespace historytest;

// Returns each record the builder hands over while the script plays or when the builder is
// destroyed. The inner block ends the builder before out is returned, and out is declared first so
// that the callback still has a live vector to write to at that moment.
std::vector<HandRecord> record(const HandScript& script) {
    std::vector<HandRecord> out;
    {
        HandRecordBuilder recorder([&](const HandRecord& r) { out.push_back(r); });
        script.play(recorder);
    }
    return out;
}

TEST(HandRecordBuilderTest, EveryCaseRebuildsEveryStackFromTheRecordAlone) {
    for (const NamedHand& c : namedHands()) {
        SCOPED_TRACE(c.name);
        const HandScript script = c.make();
        const std::vector<HandRecord> records = record(script);
        // An assertion rather than an expectation, because records[0] below would read past the
        // end of an empty vector.
        ASSERT_EQ(records.size(), 1u);
        const HandRecord& r = records[0];
        const auto rebuilt = r.rebuiltStacks();
        ASSERT_TRUE(rebuilt.has_value());
        ASSERT_EQ(rebuilt->size(), script.stacks().size());
        std::size_t i = 0;
        // The script keeps its stacks in a map, so seats come in rising order. Walking r.seats
        // with i beside it therefore also demands that the record lists its seats in that order.
        for (const auto& [seat, stack] : script.stacks()) {
            EXPECT_EQ(r.seats[i].seat, seat);
            EXPECT_EQ((*rebuilt)[i], stack) << "seat " << seat;
            EXPECT_EQ(r.seats[i].endStack, stack) << "seat " << seat;
            ++i;
        }
        EXPECT_EQ(r.chipFlowProblem(), "");
    }
}

TEST(HandRecordBuilderTest, RecordHoldsWhatTheHandShowed) {
    struct Case {
        std::string name;
        bool finished;
        bool showdown;
        long long humanNet;
        std::size_t pots;
        std::size_t returns;
        std::vector<bool> shown;
    };
    // The net is what the human won less what went in. In fold_win_uncalled 300 before the flop
    // and 450 on it are lost, giving -750. In human_left the hand stops before a pot is paid, so
    // there are no pots, and the 100 and 200 already bet count as lost.
    const std::vector<Case> cases = {
        {"two_side_pots", true, true, 4000 - 5000, 3, 0, {true, true, true, true}},
        {"fold_win_uncalled", true, false, -750, 1, 1, {false, false, false}},
        {"split_odd_chip", true, true, 12, 1, 0, {true, false, true}},
        {"human_left", false, false, -300, 0, 0, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandScript (*make)() = nullptr;
        for (const NamedHand& n : namedHands())
            if (n.name == c.name) make = n.make;
        // make stays null when no shared hand has the name, and stopping here keeps the next line
        // from calling through a null pointer.
        ASSERT_NE(make, nullptr);
        // The record is copied out, since the vector it comes from is gone at the end of this
        // statement.
        const HandRecord r = record(make()).at(0);
        EXPECT_EQ(r.finished, c.finished);
        EXPECT_EQ(r.wentToShowdown, c.showdown);
        EXPECT_EQ(r.humanNet, c.humanNet);
        EXPECT_EQ(r.pots.size(), c.pots);
        EXPECT_EQ(r.returns.size(), c.returns);
        ASSERT_EQ(r.seats.size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(r.seats[i].shown, c.shown[i]) << "seat " << r.seats[i].seat;
            // Every seat's cards are kept, shown or not.
            EXPECT_GE(r.seats[i].cards[0], 0);
            EXPECT_GE(r.seats[i].cards[1], 0);
        }
        EXPECT_TRUE(r.humanSeat() && r.humanSeat()->name == "Hero");
        // A human who folded before the hand was cut off gets no second fold.
        int humanFolds = 0;
        // The condition counts as 1 or 0 when added, so this totals the folds of seat 0, where the
        // human sits in these hands.
        for (const ActionTaken& a : r.actions) humanFolds += a.seat == 0 && a.action == FOLD;
        EXPECT_LE(humanFolds, 1);
    }
}

TEST(HandRecordBuilderTest, TheFoldWinKeepsMovesBoardAndBlindsInOrder) {
    const HandRecord r = record(foldWinUncalled()).at(0);
    EXPECT_EQ(r.sessionHand, 1);
    EXPECT_EQ(r.buttonSeat, 0);
    EXPECT_EQ(r.smallBlind, 50u);
    EXPECT_EQ(r.bigBlind, 100u);
    EXPECT_EQ(r.board, enginetest::cards("Kh 7d 2c 9s 4h"));
    // Two blinds, three moves before the flop, three on the flop, two on the turn and two on the
    // river make 12.
    ASSERT_EQ(r.actions.size(), 12u);
    EXPECT_TRUE(r.actions[0].blind && r.actions[1].blind);
    EXPECT_EQ(r.actions[2].seat, 0);
    EXPECT_EQ(r.actions[2].roundTotal, 300u);
    EXPECT_EQ(r.actions.back().action, FOLD);
    EXPECT_EQ(r.seat(2)->cards[0], enginetest::card("Ac"));
}

TEST(HandRecordBuilderTest, AHandNotEndedIsHandedOverUnfinished) {
    struct Case {
        std::string name;
        std::function<void(HandRecordBuilder&)> after;  // what follows the half hand
        std::size_t records;
    };
    // Declared outside the loop because a lambda below holds it by reference. It is a complete
    // hand, so it yields a finished record of its own after the unfinished one.
    HandScript next = splitOddChip();
    const std::vector<Case> cases = {
        {"cut off", [](HandRecordBuilder& r) { r.cutOff(); }, 1},
        {"a new hand begins", [&](HandRecordBuilder& r) { next.play(r); }, 2},
        {"the recorder goes away", [](HandRecordBuilder&) {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HandRecord> out;
        {
            HandRecordBuilder recorder([&](const HandRecord& r) { out.push_back(r); });
            // The fold win up to the flop bet, without its end.
            HandScript half(1, {{0, "Hero", 10000, true}, {1, "Alice", 10000}, {2, "Bob", 10000}}, 0, 1, 2);
            // The bet to 300 goes out as a raise, because the big blind already stands at 100.
            // There is no end() in the chain, so the builder is left with an open hand.
            half.hole(0, "Qd Jd").bet(0, 300).fold(1).call(2).street(FLOP, "Kh 7d 2c").check(2).bet(0, 450);
            half.play(recorder);
            EXPECT_TRUE(recorder.inHand());
            // Runs while the builder is alive. In the third case it does nothing, and the closing
            // brace below is what ends the hand, so the results are checked only after the block.
            c.after(recorder);
        }
        ASSERT_EQ(out.size(), c.records);
        EXPECT_FALSE(out[0].finished);
        EXPECT_EQ(out[0].seat(0)->endStack, 10000u - 300 - 450);
        EXPECT_EQ(out[0].humanNet, -750);
        EXPECT_EQ(out[0].chipFlowProblem(), "");
        // Leaving folds the human's hand: its fold comes last, on the flop, no chips moved.
        ASSERT_EQ(out[0].actions.size(), 8u);
        EXPECT_EQ(out[0].actions.back().seat, 0);
        EXPECT_EQ(out[0].actions.back().action, FOLD);
        EXPECT_EQ(out[0].actions.back().street, FLOP);
        EXPECT_EQ(out[0].actions.back().added, 0u);
        EXPECT_EQ(out[0].actions.back().roundTotal, 450u);
        if (c.records == 2) {
            EXPECT_TRUE(out[1].finished);
        }
    }
}

TEST(HandRecordBuilderTest, ChipFlowCheckFindsRecordsThatDoNotAddUp) {
    struct Case {
        std::string name;
        std::function<void(HandRecord&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a pot pays more than it holds", [](HandRecord& r) { r.pots[0].winners[0].amount += 1; }},
        {"an end stack is off", [](HandRecord& r) { r.seats[1].endStack -= 1; }},
        {"a return is lost", [](HandRecord& r) { r.returns.clear(); }},
        {"a move names a seat not dealt in", [](HandRecord& r) { r.actions[3].seat = 7; }},
        {"a move takes more than the stack", [](HandRecord& r) { r.actions[2].added = 20000; }},
        {"chips put in are not paid out",
         [](HandRecord& r) {
             // The pot, its winner's share and the winner's end stack drop by the same 50, so
             // those three still agree with each other. Only comparing the chips put in with the
             // chips paid out can reveal the difference.
             r.pots[0].amount -= 50;
             r.pots[0].winners[0].amount -= 50;
             r.seats[2].endStack -= 50;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly made record, so one case's damage can't make the next one
        // pass.
        HandRecord r = record(foldWinUncalled()).at(0);
        ASSERT_EQ(r.chipFlowProblem(), "");
        c.spoil(r);
        EXPECT_NE(r.chipFlowProblem(), "");
    }
}

}  // namespace
