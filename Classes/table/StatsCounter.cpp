/*
 * Collects marks per seat while a hand runs and adds them to the lasting totals only when it ends
 * finished. The start event clears the marks and opens the hand; events outside an open hand, or
 * for a seat not dealt in, change nothing. Marks are kept by seat number but totals by the chosen
 * key, so with roster ids a player who changes seats keeps one set of figures.
 */
#include "table/StatsCounter.h"

namespace poker {

PokerFigures StatsCounter::figuresOf(int who) const {
    const auto it = figures_.find(who);
    return it == figures_.end() ? PokerFigures{} : it->second;
}

void StatsCounter::onHandStarted(const HandStarted& started) {
    hand_.clear();
    for (const SeatAtStart& seat : started.seats) {
        SeatMarks marks;
        marks.who = key_ == Key::SEAT ? seat.seat : (seat.human ? -1 : seat.profileId);
        marks.stackAtStart = seat.stack;
        hand_[seat.seat] = marks;
    }
    inHand_ = true;
    bigBlindSeat_ = started.bigBlindSeat;
    preflopRaises_ = 0;
    flopDealt_ = false;
}

void StatsCounter::onAction(const ActionTaken& action) {
    const auto it = hand_.find(action.seat);
    // Blinds return here before acted is set, so a big blind who only posted can still be
    // recognised as having a walk.
    if (!inHand_ || it == hand_.end() || action.blind) return;
    SeatMarks& marks = it->second;
    // An all-in that lifts the highest bid is a raise; one that does not is a call.
    const bool raises = action.roundTotal > action.highestBefore &&
                        (action.action == BET || action.action == RAISE || action.action == ALL_IN);
    // With the highest bid at 500, an all-in to a total of 300 is a call and one to 700 is a
    // raise.
    const bool calls = !raises && (action.action == CALL || (action.action == ALL_IN && action.added > 0));
    if (action.action == FOLD) marks.folded = true;

    if (action.street == PREFLOP) {
        marks.acted = true;
        // The count is read before this action raises it. The first raiser sees 0, the next player
        // sees 1 and has the chance; if he re-raises, the count becomes 2 and later players get
        // neither mark.
        if (preflopRaises_ == 1) marks.threeBetChance = true;
        if (raises || calls) marks.vpip = true;
        if (raises) {
            marks.pfr = true;
            if (preflopRaises_ == 1) marks.threeBet = true;
            ++preflopRaises_;
        }
        return;
    }
    if (raises) ++marks.aggressive;
    if (calls) ++marks.calls;
}

void StatsCounter::onStreet(const StreetDealt& street) {
    if (!inHand_ || street.street != FLOP) return;
    flopDealt_ = true;
    for (auto& [seat, marks] : hand_) {
        // A player who is all in has not folded, so he sees the flop too.
        if (!marks.folded) marks.sawFlop = true;
    }
}

void StatsCounter::onShownHand(const ShownHand& shown) {
    const auto it = hand_.find(shown.seat);
    if (inHand_ && it != hand_.end()) it->second.shown = true;
}

void StatsCounter::onPotAwarded(const PotAwarded& pot) {
    if (!inHand_ || !pot.showdown) return;
    for (const PotShare& share : pot.winners) {
        const auto it = hand_.find(share.seat);
        if (it != hand_.end() && share.amount > 0) it->second.wonAtShowdown = true;
    }
}

void StatsCounter::onHandEnded(const HandEnded& ended) {
    if (!inHand_) return;
    inHand_ = false;
    if (!ended.finished) return;

    // The walk test below needs to know about every other seat, so this is settled before any seat
    // is counted.
    bool othersEntered = false;
    for (const auto& [seat, marks] : hand_) {
        if (seat != bigBlindSeat_ && marks.vpip) othersEntered = true;
    }
    PokerFigures::add(tableHands_);
    if (flopDealt_) PokerFigures::add(tableFlops_);
    if (ended.showdown) PokerFigures::add(tableShowdowns_);

    for (const auto& [seat, marks] : hand_) {
        PokerFigures& f = figures_[marks.who];
        PokerFigures::add(f.hands);
        // When everybody folds to the big blind, his hands go up by one but his vpipHands do not,
        // which keeps walks from lowering his VPIP rate.
        const bool walk = seat == bigBlindSeat_ && !marks.acted && !othersEntered && !flopDealt_;
        if (!walk) PokerFigures::add(f.vpipHands);
        if (marks.vpip) PokerFigures::add(f.vpip);
        if (marks.pfr) PokerFigures::add(f.pfr);
        if (marks.threeBetChance) PokerFigures::add(f.threeBetChances);
        if (marks.threeBet) PokerFigures::add(f.threeBets);
        PokerFigures::add(f.aggressiveActs, marks.aggressive);
        PokerFigures::add(f.calls, marks.calls);
        if (marks.sawFlop) {
            PokerFigures::add(f.flopsSeen);
            if (marks.shown) PokerFigures::add(f.showdowns);
            if (marks.shown && marks.wonAtShowdown) PokerFigures::add(f.showdownsWon);
        }
        for (const PotShare& end : ended.stacks) {
            if (end.seat != seat) continue;
            const unsigned long long start = marks.stackAtStart;
            // The smaller unsigned amount is taken from the larger, so a loss cannot wrap round:
            // 1000 down to 700 gives -300.
            const std::int64_t change = end.amount >= start ? static_cast<std::int64_t>(end.amount - start)
                                                            : -static_cast<std::int64_t>(start - end.amount);
            PokerFigures::add(f.netChips, change);
        }
    }
}

}  // namespace poker
