// Paying a showdown's winners into their stacks.
#include "engine/Payout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Player.h"
#include "profile/ChipSum.h"

namespace {

// The idle seat appears in no line, so its 70 chips show that paying touches only the seats named.
// Seat 1 starts with 100 and collects 250 + 40, which makes 390.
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
    // 250 + 90 + 40 = 380: the 500 on the line without a seat stays out of the total as well.
    EXPECT_EQ(poker::payWinners(winners), 380u);
    EXPECT_EQ(a.cash, 390u);
    EXPECT_EQ(b.cash, 90u);
    EXPECT_EQ(idle.cash, 70u);
    EXPECT_EQ(poker::payWinners({}), 0u);
}

// The stack and the returned total are capped separately. A full stack that wins 2024 does not
// grow, yet 2024 is still reported as paid. The total stops only when the lines themselves add up
// past the maximum, as MAX_CHIPS - 5 and 100 do.
TEST(Payout, StacksAndTheTotalStopAtTheTopOfTheRange) {
    struct Case {
        const char* name;
        unsigned long long stack;
        std::vector<unsigned long long> lines;  // all paid to the one seat
        unsigned long long stackAfter, paid;
    };
    const Case cases[] = {
        {"a full stack wins more", poker::MAX_CHIPS, {2024}, poker::MAX_CHIPS, 2024},
        {"one chip short wins two", poker::MAX_CHIPS - 1, {2}, poker::MAX_CHIPS, 2},
        {"two lines pass the top together", 10, {poker::MAX_CHIPS - 5, 100}, poker::MAX_CHIPS, poker::MAX_CHIPS},
        {"just fits", 0, {poker::MAX_CHIPS - 1, 1}, poker::MAX_CHIPS, poker::MAX_CHIPS},
    };
    for (const Case& c : cases) {
        poker::Player seat(nullptr, poker::COMPUTER, c.stack, 1);
        std::vector<poker::Winner> winners;
        for (const unsigned long long amount : c.lines) winners.push_back({&seat, amount, 1, 0x01000000u, {}});
        EXPECT_EQ(poker::payWinners(winners), c.paid) << c.name;
        EXPECT_EQ(seat.cash, c.stackAfter) << c.name;
    }
}

}  // namespace
