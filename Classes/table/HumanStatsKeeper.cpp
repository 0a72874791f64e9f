/*
 * Turns the running totals of a StatsCounter into one finished hand at a time and stores it. The
 * start event notes the time and the big blind before the counter sees it; at the end the human's
 * totals minus those already stored give this hand's counts. A hand that leaves the total of hands
 * unchanged stores nothing.
 */
#include "table/HumanStatsKeeper.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "profile/PokerStatsStore.h"

namespace poker {

namespace {
// A hand counts for at most this long in the time played: a table left standing is not play.
constexpr std::int64_t kLongestHandSeconds = 600;
}  // namespace

HumanStatsKeeper::HumanStatsKeeper(std::function<std::int64_t()> now) : now_(std::move(now)) {
    if (!now_) now_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

void HumanStatsKeeper::onHandStarted(const HandStarted& started) {
    startedAt_ = now_();
    bigBlind_ = started.bigBlind;
    counter_.onHandStarted(started);
}

void HumanStatsKeeper::onHandEnded(const HandEnded& ended) {
    counter_.onHandEnded(ended);
    const PokerFigures total = counter_.figuresOf(kHuman);
    if (total.hands == counted_.hands) return;  // the human was not in it, or it was cut off

    PokerFigures hand;
    hand.hands = total.hands - counted_.hands;
    hand.vpipHands = total.vpipHands - counted_.vpipHands;
    hand.vpip = total.vpip - counted_.vpip;
    hand.pfr = total.pfr - counted_.pfr;
    hand.threeBetChances = total.threeBetChances - counted_.threeBetChances;
    hand.threeBets = total.threeBets - counted_.threeBets;
    hand.aggressiveActs = total.aggressiveActs - counted_.aggressiveActs;
    hand.calls = total.calls - counted_.calls;
    hand.flopsSeen = total.flopsSeen - counted_.flopsSeen;
    hand.showdowns = total.showdowns - counted_.showdowns;
    hand.showdownsWon = total.showdownsWon - counted_.showdownsWon;
    hand.netChips = total.netChips - counted_.netChips;
    counted_ = total;

    const std::int64_t now = now_();
    // A clock set back gives 0 instead of a negative time, and 1000 seconds count as 600.
    const std::int64_t seconds = std::clamp<std::int64_t>(now - startedAt_, 0, kLongestHandSeconds);
    // The net result in thousandths of a big blind: winning 150 chips at a big blind of 100 gives
    // 1500. A zero blind gives 0, avoiding the division.
    const double milli = bigBlind_ == 0 ? 0.0 : static_cast<double>(hand.netChips) * 1000.0 / static_cast<double>(bigBlind_);
    PokerStatsStore::addHand(hand, static_cast<std::int64_t>(std::llround(milli)), static_cast<std::uint64_t>(seconds), now);
}

}  // namespace poker
