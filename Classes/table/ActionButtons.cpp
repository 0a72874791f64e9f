#include "table/ActionButtons.h"

#include <algorithm>
#include <limits>

#include "profile/NumberFormat.h"

namespace poker {
namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// x + 1 without wrapping at the top of the range.
std::uint64_t plusOne(std::uint64_t x) { return x == kMax ? kMax : x + 1; }

}  // namespace

const char* raiseCaptionFor(int raiseTag) {
    switch (raiseTag) {
        case RAISE_TAG_BET: return "Bet";
        case RAISE_TAG_RAISE: return "Raise";
        case RAISE_TAG_ALL_IN: return "All in";
        default: return "";
    }
}

std::uint64_t smallestRaise(int raiseTag, const TurnNumbers& turn) {
    if (raiseTag == RAISE_TAG_BET) return turn.possibleMinBid;
    const std::uint64_t u = turn.humanBid, w = turn.maxBid;
    if (u == 0 || u == w) return plusOne(w);
    if (u < w) return plusOne(w - u);
    return plusOne(u);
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
        const std::uint64_t smallest = smallestRaise(plan.raiseTag, turn);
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
    if (plan.call) {
        const std::uint64_t toCall = turn.maxBid > turn.humanBid ? turn.maxBid - turn.humanBid : 0;
        plan.callCaption = "Call\n" + formatBigNumber(toCall);
    }
    return plan;
}

}  // namespace poker
