#pragma once
// Keeps the human's lifetime poker statistics: counts every hand it is told of (a
// StatsCounter keyed by roster id, the human being -1) and, as each hand ends, adds the
// human's counts of that hand and the time it took to the stored record (PokerStatsStore).
// Hands without the human add nothing. Main thread only, as the session tells it.

#include <cstdint>
#include <functional>

#include "table/StatsCounter.h"

namespace poker {

class HumanStatsKeeper : public TableObserver {
public:
    // `now`: seconds since the epoch; empty: the wall clock.
    explicit HumanStatsKeeper(std::function<std::int64_t()> now = {});

    void onHandStarted(const HandStarted& started) override;
    void onAction(const ActionTaken& action) override { counter_.onAction(action); }
    void onStreet(const StreetDealt& street) override { counter_.onStreet(street); }
    void onShownHand(const ShownHand& shown) override { counter_.onShownHand(shown); }
    void onPotAwarded(const PotAwarded& pot) override { counter_.onPotAwarded(pot); }
    void onHandEnded(const HandEnded& ended) override;

private:
    static constexpr int kHuman = -1;

    std::function<std::int64_t()> now_;
    StatsCounter counter_{StatsCounter::Key::PROFILE};
    PokerFigures counted_;  // the human's counts already stored
    std::int64_t startedAt_ = 0;
    unsigned long long bigBlind_ = 0;  // of the hand in progress
};

}  // namespace poker
