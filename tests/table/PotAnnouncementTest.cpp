// A showdown's announcements: one per pot, the last side pot first and the main pot last,
// a shared pot once with each share. First on hand-made winner lines, then on whole hands
// through a session on exact stacks, where the shares are what the session paid.

#include <gtest/gtest.h>

#include <array>

#include "SessionFixture.h"
#include "table/PotAnnouncement.h"

namespace {

using enginetest::Move;
using poker::PotAnnouncement;
using poker::PotTaken;
using poker::WinnerShown;
using tabletest::Human;

WinnerShown line(int seat, std::uint64_t stackAfter, std::vector<PotTaken> pots, int handType = 1) {
    WinnerShown w;
    w.seat = seat;
    w.stackAfter = stackAfter;
    w.handType = handType;
    w.pots = pots;
    for (const PotTaken& p : pots) w.amount += p.amount;
    return w;
}

// What an announcement says: its pot, and each share as seat, amount, stack shown.
struct Said {
    int pot;
    std::vector<std::array<std::uint64_t, 3>> shares;
};

std::vector<Said> said(const std::vector<PotAnnouncement>& planned) {
    std::vector<Said> out;
    for (const PotAnnouncement& a : planned) {
        Said s{a.pot, {}};
        std::uint64_t sum = 0;
        for (const poker::ShareAnnounced& share : a.shares) {
            s.shares.push_back({static_cast<std::uint64_t>(share.seat), share.amount, share.stackShown});
            sum += share.amount;
        }
        EXPECT_EQ(sum, a.amount) << "pot " << a.pot;
        EXPECT_EQ(a.isSplit(), a.shares.size() > 1);
        out.push_back(s);
    }
    return out;
}

bool operator==(const Said& a, const Said& b) { return a.pot == b.pot && a.shares == b.shares; }
std::ostream& operator<<(std::ostream& o, const Said& s) {
    o << "{pot " << s.pot << ":";
    for (const auto& sh : s.shares) o << " seat " << sh[0] << " +" << sh[1] << " =" << sh[2];
    return o << "}";
}

struct PlanCase {
    const char* name;
    std::vector<WinnerShown> winners;
    std::vector<Said> expected;
};

std::ostream& operator<<(std::ostream& o, const PlanCase& c) { return o << c.name; }

const PlanCase kPlanCases[] = {
    {"OnePotOneWinner", {line(3, 1500, {{0, 600}})}, {{0, {{3, 600, 1500}}}}},
    // The winners come best hand first; the order of the pots does not follow them.
    {"TwoSidePotsLastFirst",
     {line(1, 1200, {{0, 1200}}), line(2, 900, {{1, 900}}), line(0, 800, {{2, 800}})},
     {{2, {{0, 800, 800}}}, {1, {{2, 900, 900}}}, {0, {{1, 1200, 1200}}}}},
    // One seat takes the main and the side pot: its stack grows with each announcement.
    {"OneSeatTwoPots", {line(4, 5000, {{0, 3000}, {1, 1000}})}, {{1, {{4, 1000, 2000}}}, {0, {{4, 3000, 5000}}}}},
    {"SplitPotWithOddChip",
     {line(2, 1101, {{0, 302}}), line(0, 1100, {{0, 301}})},
     {{0, {{2, 302, 1101}, {0, 301, 1100}}}}},
    // The side pot is shared; the main pot goes to a third seat alone.
    {"SplitSidePot",
     {line(1, 900, {{0, 900}}, 3), line(0, 700, {{1, 300}}), line(2, 700, {{1, 300}})},
     {{1, {{0, 300, 700}, {2, 300, 700}}}, {0, {{1, 900, 900}}}}},
    // Lines without their pots are told alone, after the known pots, in list order.
    {"PotsNotKnown",
     {[] {
          WinnerShown w = line(5, 400, {});
          w.amount = 250;
          return w;
      }(),
      line(6, 100, {{0, 100}})},
     {{0, {{6, 100, 100}}}, {PotAnnouncement::kWholeTake, {{5, 250, 400}}}}},
    {"NoWinners", {}, {}},
};

class PotAnnouncementPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PotAnnouncementPlanTest, SaysEachPotOnceLastSidePotFirst) {
    const PlanCase& c = GetParam();
    EXPECT_EQ(said(PotAnnouncement::plan(c.winners)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PotAnnouncementPlanTest, ::testing::ValuesIn(kPlanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Whole hands ----------------------------------------------------------------------

struct Opponent {
    int seat;
    unsigned long long stack;
    std::vector<Move> moves;
};

struct HandCase {
    const char* name;
    unsigned long long humanStack;
    std::vector<Opponent> opponents;
    std::map<int, std::string> holes;
    std::string board;
    std::vector<tabletest::HumanMove> humanMoves;
    std::map<int, unsigned long long> endStacks;
    std::vector<Said> expected;
};

std::ostream& operator<<(std::ostream& o, const HandCase& c) { return o << c.name; }

const Move check{poker::CHECK, 0};

// The human holds the button: with four seats, seat 3 acts first before the flop; with
// three, the human does. Big blind 100.
const HandCase kHandCases[] = {
    // Four all in at 300, 600 and 1000: a main pot and two side pots, each to another seat.
    {"TwoSidePots",
     1000,
     {{1, 300, {{poker::ALL_IN, 300}}}, {2, 600, {{poker::ALL_IN, 600}}}, {3, 1000, {{poker::CALL, 100}, {poker::CALL, 1000}}}},
     {{0, "Qs Qd"}, {1, "As Ad"}, {2, "Ks Kd"}, {3, "7c 2h"}},
     "3c 9h 5d Js 8h",
     {{Human::ALL_IN}},
     {{0, 800}, {1, 1200}, {2, 900}, {3, 0}},
     {{2, {{0, 800, 800}}}, {1, {{2, 900, 900}}}, {0, {{1, 1200, 1200}}}}},
    // Two straights on the board's broadway: 603 shared, the odd chip to the first seat
    // left of the button.
    {"SplitPotWithOddChip",
     1000,
     {{1, 1000, {{poker::CALL, 201}, check, check, check}}, {2, 1000, {{poker::CALL, 201}, check, check, check}}},
     {{0, "Tc 2d"}, {1, "9s 9d"}, {2, "Th 4c"}},
     "As Kd Qh Jc 3s",
     {{Human::RAISE_TO, 201}, {Human::CHECK}, {Human::CHECK}, {Human::CHECK}},
     {{0, 1100}, {1, 799}, {2, 1101}},
     {{0, {{0, 301, 1100}, {2, 302, 1101}}}}},
    // A short stack all in takes the main pot with trips; the two kings and queens that
    // tie share the side pot.
    {"SplitSidePot",
     1000,
     {{1, 300, {{poker::ALL_IN, 300}}}, {2, 1000, {{poker::CALL, 300}, {poker::BET, 300}, check, check}}},
     {{0, "Kc Qd"}, {1, "7s 7d"}, {2, "Kd Qc"}},
     "Ks Qh 7c 4d 2s",
     {{Human::RAISE_TO, 300}, {Human::CALL}, {Human::CHECK}, {Human::CHECK}},
     {{0, 700}, {1, 900}, {2, 700}},
     {{1, {{0, 300, 700}, {2, 300, 700}}}, {0, {{1, 900, 900}}}}},
};

class PotAnnouncementHandTest : public tabletest::SessionTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(PotAnnouncementHandTest, TheSessionsWinnersGiveOneAnnouncementPerPotAsPaid) {
    const HandCase& c = GetParam();
    open(tabletest::humanProfile(c.humanStack));
    seatHuman();
    for (const Opponent& o : c.opponents) {
        seatOpponent(o.seat, o.stack);
        policy.script(o.seat, o.moves);
    }
    stack(c.holes, c.board);
    play({c.humanMoves.begin(), c.humanMoves.end()});
    ASSERT_TRUE(view.handOver);
    for (const auto& [seat, stack] : c.endStacks) EXPECT_EQ(session->stackOf(seat), stack) << "seat " << seat;
    EXPECT_EQ(said(PotAnnouncement::plan(view.winners)), c.expected);
    // Each winner's pots add up to its take.
    for (const WinnerShown& w : view.winners) {
        std::uint64_t sum = 0;
        for (const PotTaken& p : w.pots) sum += p.amount;
        EXPECT_EQ(sum, w.amount) << "seat " << w.seat;
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, PotAnnouncementHandTest, ::testing::ValuesIn(kHandCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
