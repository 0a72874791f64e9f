#pragma once
// The chips each seat or each style won or lost, gathered in groups of hands so that a
// 95% confidence interval can be given: a group is one hand in plain play, and one deal
// with all its seatings in a duplicate match, whose groups are independent where single
// hands of one deal are not. Results are in big blinds per 100 hands.

#include <map>
#include <vector>

#include "table/TableObserver.h"

namespace sim {

// A mean with the half-width of its 95% interval, in big blinds per 100 hands.
struct Estimate {
    double bbPer100 = 0.0;
    double halfWidth = 0.0;  // 1.96 standard errors; 0 with fewer than two groups
    long long groups = 0;
};

class ResultTally : public poker::TableObserver {
public:
    enum class Key { SEAT, STYLE };  // STYLE: by SeatAtStart::profileId, the style's index
    explicit ResultTally(Key key) : key_(key) {}

    // Closes the current group (a hand or a deal): the chips won per hand of each seat or
    // style that played in it become one sample.
    void endGroup();

    // The keys that played, ascending.
    std::vector<int> keys() const;
    Estimate resultOf(int key) const;
    // The result of `a` less that of `b`, over the groups in which both played.
    Estimate difference(int a, int b) const;

    void onHandStarted(const poker::HandStarted& started) override;
    void onHandEnded(const poker::HandEnded& ended) override;

private:
    struct Open {
        double chips = 0.0;
        long long hands = 0;
    };

    Key key_;
    unsigned long long bigBlind_ = 1;
    std::map<int, int> keyOfSeat_;                     // the hand in progress
    std::map<int, unsigned long long> stackAtStart_;   // the hand in progress
    std::map<int, Open> open_;                         // the group in progress
    std::vector<std::map<int, double>> groups_;        // per closed group: chips per hand by key
};

// Estimate of the mean of `samples` (chips per hand) in big blinds per 100 hands.
Estimate estimateOf(const std::vector<double>& samples, unsigned long long bigBlind);

}  // namespace sim
