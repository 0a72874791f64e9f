/*
 * Keeps the human's hole cards, the board and a count of opponents in step with table events, and
 * turns them into a hand name on request. The hand's start must arrive before the deal, because it
 * fills the seat list the opponent count comes from.
 */
#include "table/HandNameTracker.h"

#include <algorithm>

#include "engine/HandName.h"

namespace poker {

void HandNameTracker::clear() {
    // With nothing held the count stays put, so a hand's end followed by the next start grows it
    // once.
    if (holding_) ++changes_;
    holding_ = false;
    held_ = HeldHand{};
}

void HandNameTracker::onHandStarted(const HandStarted& started) {
    clear();
    humanSeat_ = -1;
    inHand_.clear();
    for (const SeatAtStart& seat : started.seats) {
        inHand_.push_back(seat.seat);
        if (seat.human) humanSeat_ = seat.seat;
    }
}

void HandNameTracker::onHoleCards(const HoleCardsDealt& dealt) {
    if (dealt.seat != humanSeat_ || humanSeat_ < 0) return;
    held_.hole[0] = dealt.cards[0];
    held_.hole[1] = dealt.cards[1];
    held_.board.clear();
    // The list includes the human: six seats give 5 opponents.
    held_.opponents = static_cast<int>(inHand_.size()) - 1;
    holding_ = true;
    ++changes_;
}

void HandNameTracker::onAction(const ActionTaken& action) {
    if (action.action != FOLD) return;
    const auto it = std::find(inHand_.begin(), inHand_.end(), action.seat);
    // A repeated fold stops here and changes nothing.
    if (it == inHand_.end()) return;
    inHand_.erase(it);
    if (!holding_) return;
    if (action.seat == humanSeat_) {
        clear();
        return;
    }
    held_.opponents = static_cast<int>(inHand_.size()) - 1;
    ++changes_;
}

void HandNameTracker::onStreet(const StreetDealt& street) {
    if (!holding_) return;
    held_.board = street.board;
    ++changes_;
}

void HandNameTracker::onHandEnded(const HandEnded&) {
    clear();
    inHand_.clear();
}

std::string HandNameTracker::name() const { return holding_ ? bestHandName(held_.hole, held_.board) : std::string(); }

}  // namespace poker
