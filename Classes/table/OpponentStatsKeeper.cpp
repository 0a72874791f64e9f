/*
 * Makes a new counter at each start, so the figures at the end are this hand's alone, and stores
 * them without the human's entry if the human was dealt in and the hand finished.
 */
#include "table/OpponentStatsKeeper.h"

#include <map>

#include "profile/OpponentStatsStore.h"

namespace poker {

void OpponentStatsKeeper::onHandStarted(const HandStarted& started) {
    counter_ = StatsCounter(StatsCounter::Key::PROFILE);
    humanDealtIn_ = false;
    for (const SeatAtStart& seat : started.seats) {
        if (seat.human) humanDealtIn_ = true;
    }
    counter_.onHandStarted(started);
}

void OpponentStatsKeeper::onHandEnded(const HandEnded& ended) {
    counter_.onHandEnded(ended);
    if (!humanDealtIn_ || !ended.finished) return;
    std::map<int, PokerFigures> hand = counter_.figures();
    hand.erase(kHuman);
    OpponentStatsStore::addHand(hand);
    humanDealtIn_ = false;
}

}  // namespace poker
