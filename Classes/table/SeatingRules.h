#pragma once
// The draws of seating, as pure rules over counts and draws: whether a newcomer arrives
// on a turn, whether an opponent leaves before a deal, and how many opponents to add to a
// table that has (nearly) emptied.
//
// Where it departs from what a reader may assume: a hand needs two seats that can act, so
// whenever the human sits out (the first, unseen hand, or a human without chips) at
// least two opponents are asked for; the number added never takes the table past its
// maximum counting the seats already taken (when fewer fit than wanted, those that fit);
// and a range with no room at all is empty, so nothing is drawn from it.

#include <functional>

namespace poker {

struct SeatingRules {
    static constexpr double kArrivalThreshold = 0.95;
    static constexpr double kLeaveThreshold = 0.95;
    static constexpr int kSeats = 9;

    // A newcomer sits down when the first draw exceeds 0.95, the second exceeds
    // players / 9 (integer quotient) and the table is below its maximum.
    static bool newcomerArrives(float firstDraw, float secondDraw, int players, int maxPlayers);
    // A computer player leaves when broke, or on a draw of at least 0.95.
    static bool opponentLeaves(unsigned long long cash, double draw);

    // The range [low, high] of opponents to add; empty (low > high) when none fit.
    struct Range {
        int low = 0;
        int high = -1;
        bool empty() const { return high < low; }
    };
    static Range opponentsToAdd(bool humanSitsOut, int freeSeats, int seatsTaken, int maxPlayers);
};

}  // namespace poker
