/*
 * Checks the planning of a human turn's controls: planActionButtons turns the allowed actions and
 * the turn's chip numbers into buttons, captions and a raise picker range, and smallestRaise works
 * out the chips a minimum raise adds. Both tests walk a table of worked cases, then the second
 * adds one plan at the top of the 64-bit range.
 */
#include "table/ActionButtons.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace poker;

TEST(ActionButtons, ButtonsCaptionsAndPickerForEachTurn) {
    // In the small blind row the minimum raise total is 100 with 10 already bid, so the picker
    // starts at 100 - 10 = 90, and the call caption shows 60 - 10 = 50. Where that start reaches
    // the cash of 1000, the picker holds the single value 1000 and the tag and caption become all
    // in. The call caption is not capped by cash: 5000 is shown against a stack of 1000.
    struct Case {
        const char* name;
        // The last row expects ALL_IN and the out-of-range value 9 to produce no button, leaving
        // fold alone.
        std::vector<Action> actions;
        TurnNumbers turn;  // possibleMinBid, humanBid, maxBid, cash, totalPot, minRaiseTotal
        bool fold, check, call, raise;
        int tag;
        const char* raiseCaption;
        const char* callCaption;
        // Both are 0 in rows without a raise button.
        std::uint64_t pickerMin, pickerMax;
    };
    // The minimum raise total is the game's (getMinRaiseTotal); the picker counts chips
    // above the own bid.
    const Case cases[] = {
        {"check or bet", {CHECK, BET, FOLD}, {20, 0, 0, 1000, 30, 20}, true, true, false, true, RAISE_TAG_BET, "Bet", "", 20, 1000},
        {"call or raise, nothing in yet", {FOLD, CALL, RAISE}, {20, 0, 40, 1000, 60, 60}, true, false, true, true, RAISE_TAG_RAISE, "Raise", "Call\n40", 60, 1000},
        {"big blind, nobody raised (u == w)", {CHECK, RAISE}, {20, 20, 20, 1000, 40, 40}, false, true, false, true, RAISE_TAG_RAISE, "Raise", "", 20, 1000},
        {"small blind facing a raise (u < w)", {FOLD, CALL, RAISE}, {20, 10, 60, 1000, 90, 100}, true, false, true, true, RAISE_TAG_RAISE, "Raise", "Call\n50", 90, 1000},
        {"a raise of 260 over 40 makes the step", {FOLD, CALL, RAISE}, {20, 0, 300, 1000, 360, 560}, true, false, true, true, RAISE_TAG_RAISE, "Raise", "Call\n300", 560, 1000},
        {"smallest raise is the stack: all in", {FOLD, CALL, RAISE}, {20, 0, 999, 1000, 2000, 1000}, true, false, true, true, RAISE_TAG_ALL_IN, "All in", "Call\n999", 1000, 1000},
        {"smallest raise beyond the stack", {FOLD, CALL, RAISE}, {20, 0, 5000, 1000, 9000, 1000}, true, false, true, true, RAISE_TAG_ALL_IN, "All in", "Call\n5000", 1000, 1000},
        {"fold or call only", {FOLD, CALL}, {20, 0, 40, 1000, 60, 60}, true, false, true, false, RAISE_TAG_NONE, "", "Call\n40", 0, 0},
        {"unknown values ignored", {static_cast<Action>(9), ALL_IN, FOLD}, {20, 0, 40, 1000, 60, 60}, true, false, false, false, RAISE_TAG_NONE, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        const ActionButtonsPlan p = planActionButtons(c.actions, c.turn);
        EXPECT_EQ(p.fold, c.fold) << c.name;
        EXPECT_EQ(p.check, c.check) << c.name;
        EXPECT_EQ(p.call, c.call) << c.name;
        EXPECT_EQ(p.raise, c.raise) << c.name;
        EXPECT_EQ(p.raiseTag, c.tag) << c.name;
        EXPECT_EQ(p.raiseCaption, c.raiseCaption) << c.name;
        EXPECT_EQ(p.callCaption, c.callCaption) << c.name;
        EXPECT_EQ(p.pickerMin, c.pickerMin) << c.name;
        EXPECT_EQ(p.pickerMax, c.pickerMax) << c.name;
        if (p.pickerUsed) {
            EXPECT_EQ(p.pickerValue, c.pickerMin) << c.name;
            EXPECT_EQ(p.potValue, c.turn.totalPot) << c.name;
            // The amounts are unsigned, so the comparison comes first: a highest bid below the own
            // bid must give 0, not wrap to a huge number.
            const std::uint64_t toCall = c.turn.maxBid > c.turn.humanBid ? c.turn.maxBid - c.turn.humanBid : 0;
            EXPECT_EQ(p.callValue, toCall) << c.name;
        }
    }
}

TEST(ActionButtons, TheSmallestRaiseCountsChipsAboveTheOwnBid) {
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        std::uint64_t humanBid, minRaiseTotal, expected;
    };
    // An own bid of 300 against a total of 200 gives 0 rather than wrapping, and the kMax rows
    // fail if the amount passes through a narrower type.
    const Case cases[] = {{0, 200, 200}, {100, 200, 100}, {200, 200, 0}, {300, 200, 0}, {0, kMax, kMax}, {1, kMax, kMax - 1}};
    for (const Case& c : cases) {
        TurnNumbers turn;
        turn.humanBid = c.humanBid;
        turn.minRaiseTotal = c.minRaiseTotal;
        EXPECT_EQ(smallestRaise(turn), c.expected) << c.humanBid << " of " << c.minRaiseTotal;
    }
    TurnNumbers top;
    top.maxBid = kMax;
    top.cash = kMax;
    top.minRaiseTotal = kMax;
    // The smallest raise equals the whole stack here, so the plan must be all in and the picker's
    // top must keep all 64 bits.
    const ActionButtonsPlan p = planActionButtons({CALL, RAISE}, top);
    EXPECT_EQ(p.raiseTag, RAISE_TAG_ALL_IN);
    EXPECT_EQ(p.pickerMax, kMax);
}

}  // namespace
