#include "table/SeatingRules.h"

#include <algorithm>

namespace poker {

bool SeatingRules::newcomerArrives(float firstDraw, float secondDraw, int players, int maxPlayers) {
    return firstDraw > kArrivalThreshold && secondDraw > static_cast<float>(players / kSeats) &&
           players < maxPlayers;
}

bool SeatingRules::opponentLeaves(unsigned long long cash, double draw) {
    return cash == 0 || draw >= kLeaveThreshold;
}

SeatingRules::Range SeatingRules::opponentsToAdd(bool humanSitsOut, int freeSeats, int seatsTaken, int maxPlayers) {
    Range r;
    r.low = humanSitsOut ? 2 : 1;
    // At most one seat fewer than the free ones (one stays open for a newcomer), and no
    // more than the room left under the table's maximum.
    r.high = std::min(freeSeats - 1, maxPlayers - seatsTaken);
    // Fewer fit than a playable hand wants: seat what fits; the deal's own check then
    // holds the hand back if it still has fewer than two seats that can act.
    if (r.high < r.low && r.high >= 1) r.low = r.high;
    return r;
}

}  // namespace poker
