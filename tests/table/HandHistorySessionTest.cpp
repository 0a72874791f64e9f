// Hands played through a real table session, recorded by the history: the stored record
// rebuilds every stack, replays to the session's stacks, and its exported text reads back
// clean and ends on the session's stacks.

#include <deque>

#include "SessionFixture.h"
#include "table/HandHistory.h"
#include "table/HandHistoryChecker.h"
#include "table/HandHistoryWriter.h"
#include "table/HandRecordBuilder.h"
#include "table/HandReplay.h"

namespace {

using enginetest::Move;
using tabletest::Human;
using tabletest::HumanMove;

struct Opponent {
    int seat;
    unsigned long long stack;
    std::vector<Move> moves;
};

struct SessionCase {
    const char* name;
    std::vector<Opponent> opponents;
    std::map<int, std::string> holes;
    std::string board;
    std::vector<HumanMove> humanMoves;
    bool leaveAtTheLastTurn;  // the human leaves instead of its last scripted move
    bool finished;
    std::size_t pots;
    std::size_t returns;
};

const Move call(unsigned long long total) { return {poker::CALL, total}; }
const Move check() { return {poker::CHECK, 0}; }
const Move fold() { return {poker::FOLD, 0}; }

// Three seats: the human at 0 holds the button, 1 posts 50, 2 posts 100.
const std::vector<SessionCase> kCases = {
    {"showdown with a side pot",
     {{1, 300, {{poker::ALL_IN, 300}}}, {2, 1000, {call(300), {poker::BET, 200}, check(), check()}}},
     {{0, "Ks Kd"}, {1, "As Ad"}, {2, "7c 2h"}},
     "Qc 9h 5d 3s 8c",
     {{Human::CALL}, {Human::CALL}, {Human::CALL}, {Human::CHECK}, {Human::CHECK}},
     false, true, 2, 0},
    {"fold win with an uncalled bet",
     {{1, 1000, {call(100), {poker::BET, 200}}}, {2, 1000, {check(), fold()}}},
     {{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}},
     "Qc 9h 5d 3s Jc",
     {{Human::CALL}, {Human::FOLD}},
     false, true, 1, 1},
    {"the human leaves facing a bet",
     {{1, 1000, {call(100), {poker::BET, 200}}}, {2, 1000, {check(), fold()}}},
     {{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}},
     "Qc 9h 5d 3s Jc",
     {{Human::CALL}, {Human::FOLD}},
     true, false, 0, 0},
};

std::ostream& operator<<(std::ostream& out, const SessionCase& c) { return out << c.name; }

class HandHistorySessionTest : public tabletest::SessionTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(HandHistorySessionTest, RecordsRebuildTheSessionsStacksAndExportClean) {
    {
        const SessionCase& c = GetParam();
        std::vector<poker::HandRecord> records;
        poker::HandRecordBuilder builder([&](const poker::HandRecord& r) { records.push_back(r); });
        open(tabletest::humanProfile(1000));
        session->addObserver(builder);
        seatHuman();
        for (const Opponent& o : c.opponents) {
            seatOpponent(o.seat, o.stack);
            policy.script(o.seat, o.moves);
        }
        stack(c.holes, c.board);
        std::deque<HumanMove> moves(c.humanMoves.begin(), c.humanMoves.end());
        if (c.leaveAtTheLastTurn) {
            // Answer all but the last move, then leave at that turn.
            ASSERT_TRUE(session->dealNextHand());
            session->startTurns();
            for (int frame = 0; frame < kFrameLimit; ++frame) {
                if (view.turn) {
                    if (moves.size() == 1) break;
                    answer(moves.front());
                    moves.pop_front();
                    continue;
                }
                scheduler.update(0.016f);
            }
            ASSERT_TRUE(view.turn);
            session->leave();
        } else {
            play(moves);
        }
        ASSERT_EQ(records.size(), 1u);
        poker::HandRecord& r = records[0];
        r.number = 1;
        EXPECT_EQ(r.finished, c.finished);
        EXPECT_EQ(r.pots.size(), c.pots);
        EXPECT_EQ(r.returns.size(), c.returns);
        EXPECT_EQ(r.chipFlowProblem(), "");
        // The human's last move is its fold, the leave's included.
        ASSERT_FALSE(r.actions.empty());
        if (!c.finished) {
            EXPECT_EQ(r.actions.back().seat, 0);
            EXPECT_EQ(r.actions.back().action, poker::FOLD);
        }
        for (const poker::SeatRecord& s : r.seats) {
            if (c.finished) {
                EXPECT_EQ(s.endStack, session->stackOf(s.seat)) << "seat " << s.seat;
            }
            // The picture the seat was shown with, for the replay.
            ASSERT_TRUE(session->profileOf(s.seat).has_value());
            EXPECT_EQ(s.avatar, session->profileOf(s.seat)->avatar) << "seat " << s.seat;
            EXPECT_GT(s.avatar, 0) << "seat " << s.seat;
        }
        // Replayed step by step, the record holds its chips and ends on the session's stacks.
        const poker::HandReplay replay(r);
        unsigned long long chips = 0;
        for (const poker::SeatRecord& s : r.seats) chips += s.startStack;
        for (std::size_t k = 0; k < replay.stepCount(); ++k)
            EXPECT_EQ(replay.stateAt(k, false).chipsOnTable(), chips) << "step " << k << ": " << replay.describe(k);
        const poker::ReplayState end = replay.stateAt(replay.stepCount() - 1, false);
        for (const poker::SeatRecord& s : r.seats) {
            EXPECT_EQ(end.seat(s.seat)->stack, s.endStack) << "replayed seat " << s.seat;
            if (c.finished) {
                EXPECT_EQ(end.seat(s.seat)->stack, session->stackOf(s.seat)) << "replayed seat " << s.seat;
            }
        }
        EXPECT_EQ(end.pots.empty(), c.finished) << "only a hand left midway ends with chips in the middle";
        const std::vector<poker::HistoryCheck> checks = poker::checkHandHistory(poker::handHistoryText(r));
        ASSERT_EQ(checks.size(), 1u);
        for (const std::string& p : checks[0].problems) ADD_FAILURE() << p << "\n" << poker::handHistoryText(r);
        for (const std::string& p : poker::compareWithGame(checks[0], r)) ADD_FAILURE() << p;

        // The game's table kept the same hand in the store, once the session has gone
        // (the hand the human left is written as the table goes).
        ASSERT_NE(session->history(), nullptr);
        session.reset();
        const poker::HandHistory::Page kept = poker::HandHistory(poker::GameStore::hands()).page(0, false, 10);
        ASSERT_EQ(kept.hands.size(), 1u);
        EXPECT_EQ(kept.unreadable, 0);
        r.number = kept.hands[0].number;
        EXPECT_EQ(poker::handHistoryText(kept.hands[0]), poker::handHistoryText(r));
    }
}

class TableHistoryOptionTest : public tabletest::SessionTest {};

TEST_F(TableHistoryOptionTest, ATableWithoutTheRosterOrTheOptionKeepsNoHistory) {
    poker::TableSession::Options options;
    options.roster = false;
    poker::TableSession bare(view, options, scheduler);
    EXPECT_EQ(bare.history(), nullptr);
    options.roster = true;
    options.keepHistory = false;
    poker::TableSession unkept(view, options, scheduler);
    EXPECT_EQ(unkept.history(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hands, HandHistorySessionTest, ::testing::ValuesIn(kCases));

}  // namespace
