#pragma once
// Follows the hands at a table for the line under the human's cards: the human's two hole
// cards, the board so far and how many opponents are still in the hand. It names the
// human's best hand so far and says, as a count that grows, when anything the line shows
// has changed (cards dealt, a street, a seat folding).
//
// The line is empty while the human holds no cards: before the deal, after the human
// folds, and from the end of the hand (HandEnded) until the next deal. A hand the human
// is not dealt into (sitting out) leaves it empty throughout.
//
// A TableObserver: main thread, told by the table session.

#include <string>
#include <vector>

#include "table/TableObserver.h"

namespace poker {

// What the human holds now, as a value to hand to an estimate.
struct HeldHand {
    int hole[2] = {-1, -1};
    std::vector<int> board;
    int opponents = 0;  // seats dealt in, not folded, other than the human's
};

class HandNameTracker : public TableObserver {
public:
    void onHandStarted(const HandStarted& started) override;
    void onHoleCards(const HoleCardsDealt& dealt) override;
    void onAction(const ActionTaken& action) override;
    void onStreet(const StreetDealt& street) override;
    void onHandEnded(const HandEnded& ended) override;

    // The human has two cards and is still in the hand.
    bool holding() const { return holding_; }
    const HeldHand& held() const { return held_; }
    // The best hand's name ("Pair of Kings"); empty when not holding.
    std::string name() const;
    // Grows each time the name, the board or the opponents in the hand change.
    unsigned changes() const { return changes_; }

private:
    void clear();

    int humanSeat_ = -1;
    std::vector<int> inHand_;  // seats dealt in and not folded
    HeldHand held_;
    bool holding_ = false;
    unsigned changes_ = 0;
};

}  // namespace poker
