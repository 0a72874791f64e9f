// The turn clock's move for the human is told to the view as what it did (a check when the
// human may check, a fold otherwise), so the screen can say it; a move of the human's own
// is not.

#include "SessionFixture.h"

namespace {

using enginetest::Move;
using tabletest::Human;
using tabletest::HumanMove;

struct TimeOutCase {
    const char* name;
    std::vector<Move> seat1;
    std::vector<Move> seat2;
    std::vector<HumanMove> humanMoves;
    std::vector<poker::Action> toldTimedOut;
};

std::ostream& operator<<(std::ostream& o, const TimeOutCase& c) { return o << c.name; }

const Move check{poker::CHECK, 0};

// Three seats: the human holds the button, acts first before the flop (facing the big
// blind of 100) and last after it.
const TimeOutCase kCases[] = {
    {"FacingTheBlindItFolds", {{poker::FOLD, 0}}, {}, {{Human::TIME_OUT}}, {poker::FOLD}},
    {"OnTheFlopItChecks",
     {{poker::CALL, 100}, check, check, {poker::FOLD, 0}},
     {check, check, {poker::BET, 200}},
     {{Human::CALL}, {Human::TIME_OUT}, {Human::FOLD}},
     {poker::CHECK}},
    {"TheHumansOwnMovesAreNotTheClocks", {{poker::FOLD, 0}}, {}, {{Human::FOLD}}, {}},
};

class SessionTimeOutTest : public tabletest::SessionTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(SessionTimeOutTest, TheViewIsToldWhatTheClockDid) {
    const TimeOutCase& c = GetParam();
    open(tabletest::humanProfile(1000));
    seatHuman();
    seatOpponent(1, 1000);
    seatOpponent(2, 1000);
    policy.script(1, c.seat1);
    policy.script(2, c.seat2);
    stack({{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}}, "Qc 9h 5d 3s Jc");
    play({c.humanMoves.begin(), c.humanMoves.end()});
    EXPECT_EQ(view.timedOut, c.toldTimedOut);
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionTimeOutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
