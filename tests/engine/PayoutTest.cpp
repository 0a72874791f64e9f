// Paying a showdown's winners into their stacks.
#include "engine/Payout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Player.h"

namespace {

TEST(Payout, EveryLineIsCreditedToItsSeatAndTheTotalIsReturned) {
    poker::Player a(nullptr, poker::COMPUTER, 100, 1);
    poker::Player b(nullptr, poker::HUMAN, 0, 0);
    poker::Player idle(nullptr, poker::COMPUTER, 70, 2);
    // Seat 1 takes the main pot and a side pot: two lines, both paid.
    const std::vector<poker::Winner> winners = {
        {&a, 250, 1, 0x01000000u, {}},
        {&b, 90, 1, 0x01000000u, {}},
        {&a, 40, 1, 0x01000000u, {}},
        {nullptr, 500, 0, 0, {}},  // names no seat: nothing to credit
    };
    EXPECT_EQ(poker::payWinners(winners), 380u);
    EXPECT_EQ(a.cash, 390u);
    EXPECT_EQ(b.cash, 90u);
    EXPECT_EQ(idle.cash, 70u);
    EXPECT_EQ(poker::payWinners({}), 0u);
}

}  // namespace
