/*
 * Builds the button plan in two passes: the loop switches buttons on, then the picker's range, the
 * tag and the captions are worked out from what was switched on. It keeps no state, so equal input
 * gives an equal plan.
 */
#include "table/ActionButtons.h"

#include <algorithm>

#include "profile/NumberFormat.h"

namespace poker {
const char* raiseCaptionFor(int raiseTag) {
    switch (raiseTag) {
        case RAISE_TAG_BET: return "Bet";
        case RAISE_TAG_RAISE: return "Raise";
        case RAISE_TAG_ALL_IN: return "All in";
        default: return "";
    }
}

std::uint64_t smallestRaise(const TurnNumbers& turn) {
    const std::uint64_t total = turn.minRaiseTotal;
    // The amounts are unsigned, so a bid at or above the total gives 0 instead of wrapping. A
    // total of 40 with 10 already bid gives 30.
    return total > turn.humanBid ? total - turn.humanBid : 0;
}

ActionButtonsPlan planActionButtons(const std::vector<Action>& actions, const TurnNumbers& turn) {
    ActionButtonsPlan plan;
    for (Action a : actions) {
        switch (a) {
            case FOLD: plan.fold = true; break;
            case CHECK: plan.check = true; break;
            case CALL: plan.call = true; break;
            case BET:
                plan.raise = true;
                plan.raiseTag = RAISE_TAG_BET;
                break;
            case RAISE:
                plan.raise = true;
                plan.raiseTag = RAISE_TAG_RAISE;
                break;
            default: break;  // ALL_IN and unknown values are not offered as such
        }
    }
    if (plan.raise) {
        plan.pickerUsed = true;
        const std::uint64_t smallest = smallestRaise(turn);
        // Strictly less: if the smallest raise is 30 and the stack is 30 there is nothing to
        // choose, so the picker is pinned at 30.
        if (smallest < turn.cash) {
            plan.pickerMin = smallest;
            plan.pickerMax = turn.cash;
            plan.pickerValue = smallest;
        } else {
            plan.pickerMin = plan.pickerMax = plan.pickerValue = turn.cash;
            plan.raiseTag = RAISE_TAG_ALL_IN;
        }
        plan.raiseCaption = raiseCaptionFor(plan.raiseTag);
        plan.potValue = turn.totalPot;
    }
    const std::uint64_t toCall = turn.maxBid > turn.humanBid ? turn.maxBid - turn.humanBid : 0;
    if (plan.pickerUsed) plan.callValue = toCall;
    if (plan.call) {
        plan.callCaption = "Call\n" + formatBigNumber(toCall);
    }
    return plan;
}

}  // namespace poker
