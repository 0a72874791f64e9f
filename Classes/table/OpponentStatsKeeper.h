#pragma once
// Keeps what the human has seen of each computer opponent: for every hand the human was
// dealt in and that finished, each opponent's counts of that hand (hands, VPIP, pre-flop
// raise, flops seen, showdowns) are added to the stored record by roster id
// (OpponentStatsStore). Hands without the human, and hands cut off, add nothing. Main
// thread only, as the session tells it.

#include "table/StatsCounter.h"

namespace poker {

class OpponentStatsKeeper : public TableObserver {
public:
    void onHandStarted(const HandStarted& started) override;
    void onAction(const ActionTaken& action) override { counter_.onAction(action); }
    void onStreet(const StreetDealt& street) override { counter_.onStreet(street); }
    void onShownHand(const ShownHand& shown) override { counter_.onShownHand(shown); }
    void onPotAwarded(const PotAwarded& pot) override { counter_.onPotAwarded(pot); }
    void onHandEnded(const HandEnded& ended) override;

private:
    static constexpr int kHuman = -1;

    // Counts the hand in progress only: made anew as each hand starts.
    StatsCounter counter_{StatsCounter::Key::PROFILE};
    bool humanDealtIn_ = false;
};

}  // namespace poker
