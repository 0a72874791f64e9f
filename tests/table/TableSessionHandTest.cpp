// Whole hands through a session with no screen, on exact stacks: the stacks at the end,
// the stored profiles and the observers' records must all tell the same chip flow.

#include <algorithm>
#include <numeric>

#include "SessionFixture.h"
#include "profile/ChipSum.h"

namespace {

using enginetest::Move;
using poker::Action;
using tabletest::Human;
using tabletest::HumanMove;

struct Opponent {
    int seat;
    unsigned long long stack;
    std::vector<Move> moves;
};

struct HandCase {
    const char* name;
    poker::PlayerInfo human;
    bool autoRefill;
    std::vector<Opponent> opponents;
    std::map<int, std::string> holes;  // the seats dealt in
    std::string board;
    std::vector<HumanMove> humanMoves;
    std::map<int, unsigned long long> endStacks;  // every seat dealt in
    size_t potsAwarded;
    bool showdown;
    std::vector<unsigned long long> uncalled;  // amounts returned, in order
    int levelReached;                          // 0: none
    bool humanTimedOut;
};

std::ostream& operator<<(std::ostream& out, const HandCase& c) { return out << c.name; }

const Move call(unsigned long long total) { return {poker::CALL, total}; }
const Move check() { return {poker::CHECK, 0}; }
const Move fold() { return {poker::FOLD, 0}; }

// Three seats: the human at 0 holds the button of the first hand, 1 posts the small blind
// (50), 2 the big blind (100); the human acts first before the flop, seat 1 after it.
const HandCase kCases[] = {
    {"ShowdownWithSidePot",
     tabletest::humanProfile(1000),
     false,
     {{1, 300, {{poker::ALL_IN, 300}}}, {2, 1000, {call(300), {poker::BET, 200}, check(), check()}}},
     {{0, "Ks Kd"}, {1, "As Ad"}, {2, "7c 2h"}},
     "Qc 9h 5d 3s 8c",
     {{Human::CALL}, {Human::CALL}, {Human::CALL}, {Human::CHECK}, {Human::CHECK}},
     {{0, 900}, {1, 900}, {2, 500}},
     2,
     true,
     {},
     0,
     false},
    {"FoldWinAfterTheFlop",
     tabletest::humanProfile(1000),
     false,
     {{1, 1000, {call(100), {poker::BET, 200}}}, {2, 1000, {check(), fold()}}},
     {{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}},
     "Qc 9h 5d 3s Jc",
     {{Human::CALL}, {Human::FOLD}},
     {{0, 900}, {1, 1200}, {2, 900}},
     1,
     false,
     {200},
     0,
     false},
    {"HumanWinsByFolds",
     tabletest::humanProfile(1000),
     false,
     {{1, 1000, {fold()}}, {2, 1000, {fold()}}},
     {{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}},
     "Qc 9h 5d 3s Jc",
     {{Human::RAISE_TO, 300}},
     // the raise's 200 above the big blind comes back; the blinds are won
     {{0, 1150}, {1, 950}, {2, 900}},
     1,
     false,
     {200},
     0,
     false},
    {"UncalledAllInComesBack",
     tabletest::humanProfile(1000),
     false,
     {{1, 400, {{poker::ALL_IN, 400}}}, {2, 1000, {fold()}}},
     {{0, "Ks Kd"}, {1, "As Ad"}, {2, "7c 2h"}},
     "Qc 9h 5d 3s 8c",
     {{Human::ALL_IN}},
     {{0, 600}, {1, 900}, {2, 900}},
     1,
     true,
     {600},
     0,
     false},
    {"HumanTimesOut",
     tabletest::humanProfile(1000),
     false,
     {{1, 1000, {call(100), check(), check(), check()}}, {2, 1000, {check(), check(), check(), check()}}},
     {{0, "Ks Kd"}, {1, "As Ad"}, {2, "7c 2h"}},
     "Qc 9h 5d 3s 8c",
     {{Human::TIME_OUT}},
     {{0, 1000}, {1, 1100}, {2, 900}},
     1,
     true,
     {},
     0,
     true},
    {"WinReachesTheNextLevel",
     tabletest::humanProfile(1000, 1, 14, 15),
     false,
     {{1, 1000, {call(100), check(), check(), check()}}, {2, 1000, {check(), check(), check(), check()}}},
     {{0, "As Ad"}, {1, "Ks Kd"}, {2, "7c 2h"}},
     "Qc 9h 5d 3s 8c",
     {{Human::CALL}, {Human::CHECK}, {Human::CHECK}, {Human::CHECK}},
     // 1200 won, and the level-2 bonus of 2000
     {{0, 3200}, {1, 900}, {2, 900}},
     1,
     true,
     {},
     2,
     false},
    {"EmptyStackIsRefilled",
     tabletest::humanProfile(0, 3, 50, 90),
     true,
     {{1, 1000, {fold()}}, {2, 1000, {}}},
     {{0, "7s 2d"}, {1, "As Ad"}, {2, "8c 3h"}},
     "Qc 9h 5d 3s Jc",
     {{Human::FOLD}},
     // refilled to level x 1000
     {{0, 3000}, {1, 950}, {2, 1050}},
     1,
     false,
     {50},
     0,
     false},
};

class SessionHandTest : public tabletest::SessionTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(SessionHandTest, ChipsAgreeEverywhere) {
    const HandCase& c = GetParam();
    Settings::setAutoRefill(c.autoRefill);
    open(c.human);
    seatHuman();
    for (const Opponent& o : c.opponents) {
        seatOpponent(o.seat, o.stack);
        policy.script(o.seat, o.moves);
    }
    stack(c.holes, c.board);
    play({c.humanMoves.begin(), c.humanMoves.end()});
    ASSERT_TRUE(view.handOver);

    // The session's stacks.
    for (const auto& [seat, stack] : c.endStacks) EXPECT_EQ(session->stackOf(seat), stack) << "seat " << seat;
    // The records alone give the same stacks, and every record agreed with the ledger.
    EXPECT_TRUE(ledger.faults.empty()) << ledger.faults.front();
    ASSERT_EQ(ledger.ended.size(), 1u);
    const poker::HandEnded& end = ledger.ended[0];
    EXPECT_TRUE(end.finished);
    EXPECT_EQ(end.showdown, c.showdown);
    ASSERT_EQ(end.stacks.size(), c.endStacks.size());
    // A level-up's chips come after the hand's end.
    unsigned long long bonus = 0;
    for (const auto& level : view.levels) bonus += level.bonus;
    for (const poker::PotShare& s : end.stacks) {
        EXPECT_EQ(s.amount, c.endStacks.at(s.seat) - (s.seat == 0 ? bonus : 0)) << "recorded end of seat " << s.seat;
        EXPECT_EQ(ledger.stackOf(s.seat), s.amount) << "rebuilt stack of seat " << s.seat;
    }
    EXPECT_EQ(ledger.pots.size(), c.potsAwarded);
    std::vector<unsigned long long> returned;
    for (const poker::UncalledReturned& u : ledger.uncalled) returned.push_back(u.amount);
    EXPECT_EQ(returned, c.uncalled);

    // The stored human holds its stack, with the experience of the hand.
    const poker::PlayerInfo human = storedHuman();
    EXPECT_EQ(human.cash, c.endStacks.at(0));
    const bool humanWon = std::any_of(ledger.pots.begin(), ledger.pots.end(), [](const poker::PotAwarded& p) {
        return std::any_of(p.winners.begin(), p.winners.end(), [](const poker::PotShare& s) { return s.seat == 0; });
    });
    const bool humanReachedShowdown = std::any_of(ledger.shown.begin(), ledger.shown.end(),
                                                  [](const poker::ShownHand& s) { return s.seat == 0; });
    const int points = humanWon ? 15 : humanReachedShowdown ? 7 : 0;
    const int totalScore = c.human.score + points;
    EXPECT_EQ(human.score, totalScore);
    if (c.levelReached) {
        ASSERT_EQ(view.levels.size(), 1u);
        EXPECT_EQ(view.levels[0].level, c.levelReached);
        EXPECT_EQ(human.level, c.levelReached);
    } else {
        EXPECT_TRUE(view.levels.empty());
        EXPECT_EQ(human.level, c.human.level);
    }

    // An opponent that reached the showdown is stored with its stack too.
    for (const poker::ShownHand& s : ledger.shown) {
        if (s.seat == 0) continue;
        const poker::PlayerInfo profile = *session->profileOf(s.seat);
        EXPECT_EQ(stored(profile.id).cash, c.endStacks.at(s.seat)) << "stored opponent at seat " << s.seat;
    }

    const bool timedOut = std::any_of(ledger.actions.begin(), ledger.actions.end(),
                                      [](const poker::ActionTaken& a) { return a.seat == 0 && a.timedOut; });
    EXPECT_EQ(timedOut, c.humanTimedOut);
}

// A stack near the top of the 64-bit range that wins a pot and a level's bonus stops at
// the top, at the table and in the store, instead of wrapping round to a few chips.
class SessionTopOfRangeTest : public tabletest::SessionTest {};

TEST_F(SessionTopOfRangeTest, AWinAndALevelBonusIntoAStackAtTheTopOfTheRangeStopThere) {
    open(tabletest::humanProfile(poker::MAX_CHIPS - 500, 1, 14, 15));
    seatHuman();
    seatOpponent(1, 1000);
    policy.script(1, {call(100), check(), check(), check()});
    seatOpponent(2, 1000);
    policy.script(2, {check(), check(), check(), check()});
    stack({{0, "As Ad"}, {1, "Ks Kd"}, {2, "7c 2h"}}, "Qc 9h 5d 3s 8c");
    play({{Human::CALL}, {Human::CHECK}, {Human::CHECK}, {Human::CHECK}});
    ASSERT_TRUE(view.handOver);
    ASSERT_EQ(view.levels.size(), 1u);
    EXPECT_EQ(session->profileOf(0)->level, 2);
    EXPECT_EQ(session->stackOf(0), poker::MAX_CHIPS);
    EXPECT_EQ(storedHuman().cash, poker::MAX_CHIPS);
    EXPECT_EQ(Settings::statsHighestChipsLevel(), poker::MAX_CHIPS);
    EXPECT_EQ(session->stackOf(1), 900u);
    EXPECT_EQ(session->stackOf(2), 900u);
}

INSTANTIATE_TEST_SUITE_P(Hands, SessionHandTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

}  // namespace
